#pragma once
// What can still be read of the writes not yet sent in a damaged local database that was kept aside.
//
//   const SalvagedWrites found = salvageUnsentWrites(keptPath); // reads a copy; the kept file stays as it is
//   ... write found.outbox, found.provisionalOrders, found.idMap, found.stockTxns into the fresh store ...
//   tell the user found.outbox.size() writes were saved and found.unreadable could not be read.
//
// The copy is mended only as far as reading needs: SQLite's header text when it was overwritten, and the
// write-ahead log's checksums so that committed writes after a damaged frame are read too. Rows are read
// from both ends of each table, so one damaged page loses only the rows it holds. The number that could not
// be read compares the unsent records the outbox's index lists with those read back, and counts records
// that were found but could not be parsed.

#include "core/models/json_value.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <utility>

struct SalvagedWrites {
    QList<Json> outbox;                                // records "pending" or "failed", as stored
    QList<std::pair<QString, Json>> provisionalOrders; // of those records
    QList<std::pair<QString, Json>> idMap;
    QList<std::pair<QString, Json>> stockTxns; // "pending" stock movements
    QMap<QString, std::int64_t> deviceCounters;
    int unreadable = 0;  // unsent records that could not be read back
    bool opened = false; // false: nothing could be read, and how many records were lost is not known
};

SalvagedWrites salvageUnsentWrites(const QString &keptPath);

// What the opening did with a damaged store: where it was kept, and how many unsent records were carried
// into the fresh store and how many could not be read (unknown when the kept file could not be read at all).
struct StoreRecovery {
    QString keptAs;
    int saved = 0;
    int unreadable = 0;
    bool countKnown = true;
};
Q_DECLARE_METATYPE(StoreRecovery)
