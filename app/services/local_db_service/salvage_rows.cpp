#include "services/local_db_service/salvage_rows.h"

#include "core/models/bounded_json.h"
#include "platform/dev_log.h"
#include "services/local_db_service/outbox_record.h"
#include "services/local_db_service/sqlite_db.h"

#include <algorithm>

namespace
{

// Every row of `table` that can be reached, by key: first in storage order until a damaged page stops the
// scan, then from the other end, so the rows beyond the damage are read as well. True when the first scan
// reached the end.
bool readRows(SqliteConnection &db, const char *table, QHash<QString, FoundRow> &rows)
{
    bool whole = false;
    for (const char *order : {"ASC", "DESC"}) {
        const QByteArray sql =
            QByteArray("SELECT key, value, state, rowid FROM \"") + table + "\" ORDER BY rowid " + order;
        try {
            SqliteStatement statement = db.prepare(sql.constData());
            while (statement.step())
                if (const QString key = statement.text(0); !rows.contains(key))
                    rows.insert(key, {statement.text(2), statement.utf8(1), statement.integer(3)});
            whole = true;
        } catch (const SqliteError &error) {
            devLog(QStringLiteral("🩹 Reading ") + QString::fromLatin1(table) +
                   QStringLiteral(" of the damaged store stopped: ") + QString::fromUtf8(error.what()));
        }
    }
    return whole;
}

// The unsent rows the outbox's own index lists (read without the table's pages).
std::optional<QSet<std::int64_t>> listedUnsent(SqliteConnection &db)
{
    try {
        SqliteStatement listed = db.prepare(
            "SELECT rowid FROM outbox INDEXED BY outbox_order WHERE state IN ('pending', 'failed')");
        QSet<std::int64_t> rows;
        while (listed.step())
            rows.insert(listed.integer(0));
        return rows;
    } catch (const SqliteError &) {
        return std::nullopt;
    }
}

const std::string *pageText(const PageValue &value)
{
    return std::get_if<std::string>(&value);
}

bool isOutboxKind(const std::string &kind)
{
    for (const char *type : {OutboxType::manualBilling, OutboxType::orderStatus, OutboxType::http,
                             OutboxType::inventoryItem, OutboxType::inventoryTxn})
        if (kind == type)
            return true;
    return false;
}

bool isOutboxRecord(const Json &value, const std::string &key)
{
    try {
        validateOutboxRecord(value);
        return value.value("clientId", std::string()) == key;
    } catch (const OutboxRecordError &) {
        return false;
    }
}

bool isState(const std::string &text)
{
    return text == OutboxStatus::pending || text == OutboxStatus::failed || text == OutboxStatus::synced;
}

// A store row's cell: key, value, state, time, seq, kind, owner, depends_on.
void sortStoreRow(const PageRow &row, FoundRows &found)
{
    const std::string *key = pageText(row.values.at(0));
    const std::string *value = pageText(row.values.at(1));
    if (!key || !value)
        return;
    const std::string *state = row.values.size() > 2 ? pageText(row.values.at(2)) : nullptr;
    const std::string *kind = row.values.size() > 5 ? pageText(row.values.at(5)) : nullptr;
    const FoundRow stored{state ? QString::fromStdString(*state) : QString(), *value, row.rowid};
    const QString name = QString::fromStdString(*key);
    const Json parsed = BoundedJson::parseOrDiscard(*value);
    const bool object = !parsed.is_discarded() && parsed.is_object();
    if ((kind && isOutboxKind(*kind)) || (object && isOutboxRecord(parsed, *key))) {
        // A copy left behind never brings a sent record back: a record read anywhere as synced stays so.
        const auto kept = found.outbox.constFind(name);
        if (kept == found.outbox.cend() || stored.state == QLatin1String(OutboxStatus::synced))
            found.outbox.insert(name, stored);
    } else if (object && parsed.contains("serverId") && parsed.contains("ts")) {
        found.idMap.insert(name, stored);
    } else if (object && state && parsed.contains("syncStatus")) { // a stock item has no state column
        found.stockTxns.insert(name, stored);
    } else if (object && parsed.contains("orderNumber")) {
        found.provisionalOrders.insert(name, stored);
    }
}

// The device counters' cells: name and value.
void sortCounter(const PageRow &row, FoundRows &found)
{
    const std::string *name = pageText(row.values.at(0));
    const auto *value = std::get_if<std::int64_t>(&row.values.at(1));
    if (!name || !value || (*name != "outbox_seq" && *name != "invoice_seq"))
        return;
    const QString counter = QString::fromStdString(*name);
    found.deviceCounters[counter] = std::max(found.deviceCounters.value(counter), *value);
}

} // namespace

std::optional<FoundRows> readWithSqlite(const QString &copyPath)
{
    try {
        SqliteConnection db(copyPath);
        db.queryText("SELECT count(*) FROM sqlite_master"); // the schema can be read
        FoundRows found;
        found.listedUnsent = listedUnsent(db);
        found.outboxWhole = readRows(db, "outbox", found.outbox);
        readRows(db, "provisional_orders", found.provisionalOrders);
        readRows(db, "id_map", found.idMap);
        readRows(db, "stock_txns", found.stockTxns);
        try {
            SqliteStatement counters = db.prepare("SELECT name, value FROM device_counters");
            while (counters.step())
                found.deviceCounters.insert(counters.text(0), counters.integer(1));
        } catch (const SqliteError &) {
            // the counters' floors in the key-value store still hold
        }
        return found;
    } catch (const SqliteError &error) {
        devLog(QStringLiteral("🩹 The damaged store could not be opened for reading: ") +
               QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

FoundRows readFromPages(const SqlitePages &pages)
{
    FoundRows found;
    for (const PageRow &row : pages.tableRows()) {
        if (row.values.size() == 2)
            sortCounter(row, found);
        else if (row.values.size() > 2)
            sortStoreRow(row, found);
    }
    // The outbox's order index: state, owner, time, seq and the row it lists.
    QSet<std::int64_t> listed;
    for (const PageRow &entry : pages.indexEntries()) {
        const std::string *state = entry.values.size() == 5 ? pageText(entry.values.at(0)) : nullptr;
        const auto *rowid = state ? std::get_if<std::int64_t>(&entry.values.at(4)) : nullptr;
        if (rowid && isState(*state) && *state != OutboxStatus::synced)
            listed.insert(*rowid);
    }
    found.listedUnsent = listed;
    return found;
}
