#include "services/local_db_service/local_db_salvage.h"

#include "core/models/bounded_json.h"
#include "platform/dev_log.h"
#include "services/local_db_service/outbox_record.h"
#include "services/local_db_service/sqlite_db.h"
#include "services/local_db_service/wal_file.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>

namespace
{

const QByteArray kSqliteHeader("SQLite format 3\0", 16);

struct StoredRow {
    QString state;
    std::string value;
};

// Puts SQLite's header text back when it was overwritten; the page size the header names (0 when it names
// none that SQLite allows).
int mendHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return 0;
    QByteArray head = file.read(100);
    if (head.size() < 18)
        return 0;
    if (!head.startsWith(kSqliteHeader)) {
        file.seek(0);
        file.write(kSqliteHeader);
    }
    const int size = (static_cast<unsigned char>(head.at(16)) << 8) | static_cast<unsigned char>(head.at(17));
    return size == 1 ? 65536 : size;
}

// Every row of `table` that can be reached, by key: first in storage order until a damaged page stops the
// scan, then from the other end, so the rows beyond the damage are read as well.
QHash<QString, StoredRow> readRows(SqliteConnection &db, const char *table, const char *stateColumn)
{
    QHash<QString, StoredRow> rows;
    for (const char *order : {"ASC", "DESC"}) {
        const QByteArray sql = QByteArray("SELECT key, value, ") + stateColumn + " FROM \"" + table +
                               "\" ORDER BY rowid " + order;
        try {
            SqliteStatement statement = db.prepare(sql.constData());
            while (statement.step()) {
                const QString key = statement.text(0);
                if (!rows.contains(key))
                    rows.insert(key, {statement.text(2), statement.utf8(1)});
            }
        } catch (const SqliteError &error) {
            devLog(QStringLiteral("🩹 Reading ") + QString::fromLatin1(table) +
                   QStringLiteral(" of the damaged store stopped: ") + QString::fromUtf8(error.what()));
        }
    }
    return rows;
}

// How many unsent records the outbox's own index lists (it is read without the table's pages); -1 when the
// index cannot be read either.
int listedUnsent(SqliteConnection &db)
{
    try {
        SqliteStatement count =
            db.prepare("SELECT count(*) FROM outbox WHERE state IN ('pending', 'failed')");
        return count.step() ? static_cast<int>(count.integer(0)) : -1;
    } catch (const SqliteError &) {
        return -1;
    }
}

bool isUnsent(const QString &state)
{
    return state == QLatin1String(OutboxStatus::pending) || state == QLatin1String(OutboxStatus::failed);
}

std::optional<Json> readRecord(const std::string &text)
{
    Json record = BoundedJson::parseOrDiscard(text);
    if (record.is_discarded() || !record.is_object())
        return std::nullopt;
    return record;
}

void salvageFrom(SqliteConnection &db, SalvagedWrites &found)
{
    const int listed = listedUnsent(db);
    int broken = 0;
    QHash<QString, bool> kept;
    const QHash<QString, StoredRow> outbox = readRows(db, "outbox", "state");
    for (auto it = outbox.cbegin(); it != outbox.cend(); ++it) {
        // A row whose state cannot be told is counted as unsent: better one record too many than one lost.
        const bool unsent = isUnsent(it->state) || it->state.isEmpty();
        if (!unsent)
            continue;
        std::optional<Json> record = readRecord(it->value);
        try {
            if (record)
                validateOutboxRecord(*record);
        } catch (const OutboxRecordError &) {
            record.reset();
        }
        const bool recordUnsent =
            record && isUnsent(QString::fromStdString(record->value("status", std::string())));
        if (!recordUnsent) {
            if (!record || isUnsent(it->state))
                ++broken;
            continue;
        }
        found.outbox.append(*record);
        kept.insert(it.key(), true);
    }
    const int saved = static_cast<int>(found.outbox.size());
    found.unreadable = std::max(broken, listed - saved);

    const QHash<QString, StoredRow> provisional = readRows(db, "provisional_orders", "state");
    for (auto it = provisional.cbegin(); it != provisional.cend(); ++it)
        if (kept.contains(it.key()))
            if (const auto order = readRecord(it->value))
                found.provisionalOrders.append({it.key(), *order});
    const QHash<QString, StoredRow> idMap = readRows(db, "id_map", "state");
    for (auto it = idMap.cbegin(); it != idMap.cend(); ++it)
        if (const auto entry = readRecord(it->value))
            found.idMap.append({it.key(), *entry});
    const QHash<QString, StoredRow> txns = readRows(db, "stock_txns", "state");
    for (auto it = txns.cbegin(); it != txns.cend(); ++it)
        if (it->state == QLatin1String(OutboxStatus::pending))
            if (const auto txn = readRecord(it->value))
                found.stockTxns.append({it.key(), *txn});
    try {
        SqliteStatement counters = db.prepare("SELECT name, value FROM device_counters");
        while (counters.step())
            found.deviceCounters.insert(counters.text(0), counters.integer(1));
    } catch (const SqliteError &) {
        // the counters' floors in the key-value store still hold
    }
}

} // namespace

SalvagedWrites salvageUnsentWrites(const QString &keptPath)
{
    SalvagedWrites found;
    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("salvage.db"));
    if (!dir.isValid() || !QFile::copy(keptPath, work)) {
        devLog(QStringLiteral("🩹 The damaged store could not be copied for reading: ") + keptPath);
        return found;
    }
    QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner);
    const int pageSize = mendHeader(work);
    const QString keptLog = keptPath + QStringLiteral("-wal");
    if (QFile::exists(keptLog) && QFile::copy(keptLog, work + QStringLiteral("-wal"))) {
        QFile::setPermissions(work + QStringLiteral("-wal"), QFile::ReadOwner | QFile::WriteOwner);
        rechainWal(work + QStringLiteral("-wal"), pageSize);
    }
    try {
        SqliteConnection db(work);
        salvageFrom(db, found);
        found.opened = true;
    } catch (const SqliteError &error) {
        devLog(QStringLiteral("🩹 The damaged store could not be opened for reading: ") +
               QString::fromUtf8(error.what()));
    }
    return found;
}
