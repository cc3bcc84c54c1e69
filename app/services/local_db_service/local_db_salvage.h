#pragma once
// What can still be read of the writes not yet sent in a damaged local database that was kept aside.
//
//   const SalvagedWrites found = salvageUnsentWrites(keptPath); // reads a copy; the kept file stays as it is
//   ... write found.outbox, found.provisionalOrders, found.idMap, found.stockTxns into the fresh store ...
//   tell the user found.outbox.size() writes were saved and found.unreadable could not be read.
//
// The store is read three ways, newest first: the main file with the readable committed pages of its log,
// the main file alone (when the log's pages spoil the tree), and page by page without SQLite (when the
// schema or the tree cannot be read). One damaged page loses only the rows it holds. The number that could
// not be read compares what the file lists (the outbox's index, the provisional orders of bills) with what
// was read back; it is a lower bound (countKnown false) when a part of the file that could hold records
// could not be read at all.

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
    int unreadable = 0;     // unsent records that could not be read back
    bool countKnown = true; // false: `unreadable` is a lower bound
};

SalvagedWrites salvageUnsentWrites(const QString &keptPath);

// What the opening did with a damaged store: where it was kept, and how many unsent records were carried
// into the fresh store and how many could not be read (at least that many when the count is not known).
struct StoreRecovery {
    QString keptAs;
    int saved = 0;
    int unreadable = 0;
    bool countKnown = true;
};
Q_DECLARE_METATYPE(StoreRecovery)
