#include "services/local_db_service/local_db_statements.h"

#include <QByteArray>
#include <QString>

namespace
{

// Fills a per-store SQL template with the store's fixed table name.
QByteArray forStore(const char *sqlTemplate, LocalStore store)
{
    return QString::fromLatin1(sqlTemplate).arg(QString::fromLatin1(storeName(store))).toUtf8();
}

constexpr auto kPut = R"(INSERT OR REPLACE INTO "%1" (key, value, state, time, seq, kind, owner, depends_on)
    VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8))";
constexpr auto kGet = R"(SELECT value FROM "%1" WHERE key = ?1)";
constexpr auto kRemove = R"(DELETE FROM "%1" WHERE key = ?1)";
constexpr auto kKeys = R"(SELECT key FROM "%1" ORDER BY key)";
constexpr auto kValues = R"(SELECT value FROM "%1" ORDER BY key)";
constexpr auto kClear = R"(DELETE FROM "%1")";

} // namespace

LocalDbStatements::LocalDbStatements(SqliteConnection &db)
{
    for (LocalStore s : kAllLocalStores) {
        auto &st = store(s);
        st.put = db.prepare(forStore(kPut, s).constData());
        st.get = db.prepare(forStore(kGet, s).constData());
        st.remove = db.prepare(forStore(kRemove, s).constData());
        st.keys = db.prepare(forStore(kKeys, s).constData());
        st.values = db.prepare(forStore(kValues, s).constData());
        st.clear = db.prepare(forStore(kClear, s).constData());
    }

    // The replay order is the device's own sequence, never the clock (which may be moved back). Every state
    // but 'synced' and 'failed', read as ranges of the state index so that the records sent or failed are
    // not visited: they pile up while the backend refuses bills.
    pendingOutbox =
        db.prepare("SELECT value FROM outbox WHERE key IN ("
                   "SELECT key FROM outbox WHERE state IS NULL AND owner IS ?1 UNION ALL "
                   "SELECT key FROM outbox WHERE state < 'failed' AND owner IS ?1 UNION ALL "
                   "SELECT key FROM outbox WHERE state > 'failed' AND state < 'synced' AND owner IS ?1 "
                   "UNION ALL SELECT key FROM outbox WHERE state > 'synced' AND owner IS ?1) "
                   "ORDER BY seq, key");
    highestOutboxSeq = db.prepare("SELECT max(seq) FROM outbox");
    // The signed-in restaurant's unsent writes; another restaurant's wait, unshown, for its own sign-in. All,
    // or the one of key ?2.
    const auto prepare = [&db](const QByteArray &sql) { return db.prepare(sql.constData()); };
    const QByteArray unsent = "FROM outbox WHERE state IN ('pending', 'failed') AND owner IS ?1";
    outboxStatusByClient = prepare("SELECT key, state " + unsent + " ORDER BY seq, key");
    outboxStateOf = prepare("SELECT state " + unsent + " AND key = ?2");
    // The provisional orders of the signed-in restaurant's counter bills, as the outbox counts its records.
    const QByteArray waiting = "FROM provisional_orders p JOIN outbox o ON o.key = p.key WHERE o.owner IS ?1";
    waitingBills = prepare("SELECT p.key, p.rowid " + waiting + " ORDER BY p.key");
    waitingBillOf = prepare("SELECT p.rowid " + waiting + " AND p.key = ?2");
    dataVersion = db.prepare("PRAGMA data_version");
    totalChanges = db.prepare("SELECT total_changes()");
    pruneSyncedOutbox = db.prepare("DELETE FROM outbox WHERE state = 'synced' AND time < ?1");
    // Failed counter bills are money: only the user's void removes them, and they do not count here.
    pruneFailedOutbox =
        db.prepare("DELETE FROM outbox WHERE key IN (SELECT key FROM outbox WHERE state = "
                   "'failed' AND kind IS NOT 'manual_billing' ORDER BY time DESC, seq DESC, key "
                   "DESC LIMIT -1 OFFSET ?1)");
    // An entry that a record still waiting for the backend depends on stays.
    pruneIdMap =
        db.prepare("DELETE FROM id_map WHERE key IN (SELECT key FROM id_map ORDER BY time DESC, key "
                   "DESC LIMIT -1 OFFSET ?1) AND key NOT IN (SELECT depends_on FROM outbox WHERE state "
                   "IS NOT 'synced' AND depends_on IS NOT NULL)");
    newestStockTxns =
        db.prepare("SELECT value FROM stock_txns ORDER BY time DESC, seq DESC, key DESC LIMIT ?1");
    unsyncedStockTxns =
        db.prepare("SELECT value FROM stock_txns WHERE state = 'pending' ORDER BY time, seq, key");
    pruneStockTxns =
        db.prepare("DELETE FROM stock_txns WHERE key IN (SELECT key FROM stock_txns WHERE state IS "
                   "NOT 'pending' ORDER BY time DESC, seq DESC, key DESC LIMIT -1 OFFSET ?1)");
    clearSentOutbox = db.prepare("DELETE FROM outbox WHERE state IS 'synced'");
    clearUnusedIdMap = db.prepare("DELETE FROM id_map WHERE key NOT IN (SELECT depends_on FROM outbox WHERE "
                                  "depends_on IS NOT NULL)");
    clearUnusedProvisionalOrders = db.prepare("DELETE FROM provisional_orders WHERE key NOT IN (SELECT key "
                                              "FROM outbox WHERE state IS NOT 'synced')");
    clearSentStockTxns = db.prepare("DELETE FROM stock_txns WHERE state IS NOT 'pending'");
    deviceCounter = db.prepare("SELECT value FROM device_counters WHERE name = ?1");
    setDeviceCounter = db.prepare("INSERT OR REPLACE INTO device_counters (name, value) VALUES (?1, ?2)");
}
