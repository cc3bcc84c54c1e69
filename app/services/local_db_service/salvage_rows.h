#pragma once
// One reading of a damaged store's rows that matter to a salvage: the outbox, the provisional orders, the
// identifier map, the stock movements and the device's counters. Either through SQLite, on a readable copy,
// or straight from the pages when SQLite cannot read the tree or the schema.

#include "services/local_db_service/sqlite_pages.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// A row as stored: its state column, its value's text and its place in the table.
struct FoundRow {
    QString state;
    std::string value;
    std::int64_t rowid = 0;
};

struct FoundRows {
    QHash<QString, FoundRow> outbox;
    QHash<QString, FoundRow> provisionalOrders; // from pages: the keyed orders (they have an orderNumber)
    QHash<QString, FoundRow> idMap;
    QHash<QString, FoundRow> stockTxns;
    QMap<QString, std::int64_t> deviceCounters;
    // The rows the outbox's index lists as "pending" or "failed"; none when the index could not be read.
    std::optional<QSet<std::int64_t>> listedUnsent;
    bool outboxWhole = false; // the outbox table was read to its end
};

// Through SQLite on `copyPath`; none when SQLite cannot open it or read its schema.
std::optional<FoundRows> readWithSqlite(const QString &copyPath);

// Straight from the pages; the outbox rows are those whose value is an outbox record under its own key.
FoundRows readFromPages(const SqlitePages &pages);
