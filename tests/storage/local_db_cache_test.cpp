/*
 * Exercises the local database through its shared instance: JSON records saved and read back by
 * key, the sync queue, and the stock items and transactions. Each typed save and get pair works on
 * a key within a store, and some tests read the same record through the general get to pin that
 * key. Calls are coroutines, and await runs each to its end before the next, so the order of the
 * statements is the order of the writes. Several tests expect a record to be absent at first and
 * so need an empty database.
 */
#include "support/storage_test_support.h"

#include "services/local_db_service/local_db_engine.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace
{

class LocalDbCacheTest : public testing::Test
{
protected:
    LocalDatabaseService &db = LocalDatabaseService::instance();
};

TEST_F(LocalDbCacheTest, OneFileInTheDocumentsFolder)
{
    // A save comes first so that the file must exist by the time its presence is checked.
    await(db.saveTables(Json{{"tables", Json::array()}}));
    EXPECT_EQ(QFileInfo(db.filePath()).fileName(), "tunzo_local.db");
    EXPECT_TRUE(QFileInfo::exists(db.filePath()));
    EXPECT_EQ(
        QFileInfo(db.filePath()).absolutePath(),
        QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath());
    EXPECT_EQ(&LocalDatabaseService::instance(), &db);
}

TEST_F(LocalDbCacheTest, MissingRecordsAreNoneAndSavesReplaceTheWholeRecord)
{
    EXPECT_FALSE(await(db.getBanners()));
    await(db.saveBanners(Json{{"login", {"a"}}, {"forgotPassword", {"b"}}}));
    await(db.saveBanners(Json{{"login", {"c"}}}));
    // The second save had no "forgotPassword" entry, and the first one's is gone: a save replaces
    // and does not merge.
    EXPECT_EQ(*await(db.getBanners()), (Json{{"login", {"c"}}}));
}

TEST_F(LocalDbCacheTest, OrdersWithoutStatusShareOneRecordAndAStatusHasItsOwn)
{
    await(db.saveOrders(Json{{"which", "all"}}));
    await(db.saveOrders(Json{{"which", "pending"}}, QString("pending")));
    EXPECT_EQ(await(db.getOrders())->at("which"), "all");
    EXPECT_EQ(await(db.getOrders(QString("pending")))->at("which"), "pending");
    // The general get pins the key format: the status is the suffix, and "all" stands in when none
    // is given.
    EXPECT_EQ(await(db.get(CacheKey{LocalStore::inventory, "orders_list_all"}))->at("which"), "all");
    EXPECT_EQ(await(db.get(CacheKey{LocalStore::inventory, "orders_list_pending"}))->at("which"), "pending");
    // A status that was never saved gives none; it does not fall back on the record of all orders.
    EXPECT_FALSE(await(db.getOrders(QString("ready"))));
}

TEST_F(LocalDbCacheTest, AnalyticsAndGeneralRecordsLiveInTheirOwnStores)
{
    await(db.saveRevenueAnalytics(Json{{"total", 5}}));
    EXPECT_TRUE(await(db.get(CacheKey{LocalStore::analytics, "revenue_analytics"})));
    EXPECT_FALSE(await(db.get(CacheKey{LocalStore::inventory, "revenue_analytics"})));
}

TEST_F(LocalDbCacheTest, HostileKeysAreDataNeverSql)
{
    // Quotes and SQL text, a path that climbs out of the folder, wildcard characters, Hindi text
    // and the empty string. Each must act as an ordinary key.
    const QString hostile[] = {
        "'; DROP TABLE inventory; --", "../../tunzo_local", "\" OR 1=1 --", "%_*", "नमस्ते", ""};
    await(db.saveTables(Json{{"canary", true}}));
    int n = 0;
    for (const QString &value : hostile) {
        // Every value gets its own number, and reading starts only after all are written, so two
        // keys that fell together would show up as a wrong number.
        const Json record = {{"n", ++n}};
        await(db.saveQrInfo(record, value));
        await(db.saveNotifications(record, value));
        await(db.saveInvoiceDetails(record, value));
        await(db.saveUserMenu(record, value));
    }
    n = 0;
    for (const QString &value : hostile) {
        ++n;
        EXPECT_EQ(await(db.getQrInfo(value))->at("n"), n) << value.toStdString();
        EXPECT_EQ(await(db.getNotifications(value))->at("n"), n);
        EXPECT_EQ(await(db.getInvoiceDetails(value))->at("n"), n);
        EXPECT_EQ(await(db.getUserMenu(value))->at("n"), n);
        EXPECT_EQ(*await(db.get(CacheKey{LocalStore::inventory, "qr_info_" + value})), (Json{{"n", n}}));
    }
    // The other records and tables are untouched, and no file appeared outside the folder.
    EXPECT_EQ(await(db.getTables())->at("canary"), true);
    await(db.addToSyncQueue("'; DROP TABLE sync_queue; --"));
    EXPECT_EQ(await(db.getSyncQueue()), QStringList{"'; DROP TABLE sync_queue; --"});
    // Matching by prefix lets through the companion files SQLite keeps beside a database, such as
    // the one ending in -wal.
    const QStringList files = QDir(QFileInfo(db.filePath()).absolutePath()).entryList(QDir::Files);
    for (const QString &file : files)
        EXPECT_TRUE(file.startsWith("tunzo_local.db")) << file.toStdString();
}

TEST_F(LocalDbCacheTest, UserProfileIsStoredWithoutItsToken)
{
    await(db.saveUserProfile(
        Json{{"token", "secret-token"}, {"user", {{"_id", "u1"}, {"restaurantId", "r1"}}}}));
    const Json stored = *await(db.getUserProfile());
    EXPECT_FALSE(stored.contains("token"));
    EXPECT_EQ(stored.at("user").at("_id"), "u1");
    // The file's raw bytes are searched too, because a token removed only on reading would pass
    // the check above and still lie on disk.
    QFile file(db.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("secret-token"));
}

TEST_F(LocalDbCacheTest, CompleteMenuKeepsItsSaveTime)
{
    EXPECT_FALSE(await(db.getCompleteMenu()));
    const Json menu = {{"menuItems", Json::array()}, {"page", 1}};
    // Time 0 is a real save time and must not be taken for a missing one. It is also written into
    // the record as "_savedAt", next to the menu's own fields.
    await(db.saveCompleteMenu(menu, QDateTime::fromMSecsSinceEpoch(0)));
    auto stored = await(db.getCompleteMenu());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->savedAt.toMSecsSinceEpoch(), 0);
    EXPECT_EQ(stored->data.at("_savedAt"), 0);
    EXPECT_EQ(stored->data.at("page"), 1);

    // Taken before the save, so that the default save time, the current moment, can only be equal
    // or later.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    await(db.saveCompleteMenu(menu));
    EXPECT_GE(await(db.getCompleteMenu())->savedAt.toMSecsSinceEpoch(), before);
}

TEST_F(LocalDbCacheTest, SyncQueueListsModulesInAscendingOrder)
{
    for (const char *module : {"tables", "analytics", "menu"})
        await(db.addToSyncQueue(module));
    // Removing a module that was never queued changes nothing and raises no error.
    await(db.removeFromSyncQueue("never-added"));
    await(db.removeFromSyncQueue("menu"));
    EXPECT_EQ(await(db.getSyncQueue()), (QStringList{"analytics", "tables"}));
}

TEST_F(LocalDbCacheTest, StockRecordsNeedAnId)
{
    EXPECT_THROW(await(db.putStockItem(Json{{"name", "Rice"}})), std::invalid_argument);
    await(db.putStockItem(Json{{"id", "dev-1"}, {"name", "Rice"}}));
    await(db.putStockItem(Json{{"id", "dev-0"}, {"name", "Dal"}}));
    EXPECT_EQ(await(db.getStockItem("dev-1"))->at("name"), "Rice");
    // Two items, not three: the record refused for lack of an id left nothing behind.
    EXPECT_EQ(await(db.getStockItems()).size(), 2);
    await(db.deleteStockItem("dev-1"));
    EXPECT_FALSE(await(db.getStockItem("dev-1")));
}

// The finders and the pruning depend on the status, the creation time and the sequence, so a test
// sets just these; the sequence matters where creation times are equal.
Json stockTxn(int n, const char *syncStatus, std::int64_t createdAt, std::int64_t seq = 0)
{
    return {{"id", "txn-" + std::to_string(n)},
            {"syncStatus", syncStatus},
            {"createdAt", createdAt},
            {"seq", seq}};
}

std::vector<std::string> idsOf(const QList<Json> &records, const char *key = "id")
{
    std::vector<std::string> ids;
    for (const Json &r : records)
        ids.push_back(r.at(key).get<std::string>());
    return ids;
}

TEST_F(LocalDbCacheTest, StockTransactionFindersOrderAndLimit)
{
    // Creation times run from 1000 to 1599. The finder returns the newest first and stops at 500,
    // so the list goes from txn-599 down to txn-100.
    for (int i = 0; i < 600; ++i)
        await(db.putStockTxn(stockTxn(i, "synced", 1000 + i)));
    const QList<Json> newest = await(db.getStockTxns());
    ASSERT_EQ(newest.size(), 500);
    EXPECT_EQ(newest.front().at("id"), "txn-599");
    EXPECT_EQ(newest.back().at("id"), "txn-100");

    // Unsynced records come oldest first, with the sequence deciding ties: 1003 at time 10, then
    // 1002 and 1001, both at 50 with sequences 1 and 2. The failed record 1004 is older than all
    // of them but is left out, since only pending ones count.
    await(db.putStockTxn(stockTxn(1001, "pending", 50, 2)));
    await(db.putStockTxn(stockTxn(1002, "pending", 50, 1)));
    await(db.putStockTxn(stockTxn(1003, "pending", 10, 9)));
    await(db.putStockTxn(stockTxn(1004, "failed", 5, 0)));
    EXPECT_EQ(idsOf(await(db.getUnsyncedStockTxns())),
              (std::vector<std::string>{"txn-1003", "txn-1002", "txn-1001"}));
}

TEST_F(LocalDbCacheTest, PruneStockTxnsKeepsThe500NewestAndEveryPendingOne)
{
    // Of these 505 records the oldest five, 0 to 4, must go. Failed and synced ones alternate
    // among them, so neither status protects a record.
    for (int i = 0; i < 505; ++i)
        await(db.putStockTxn(stockTxn(i, i % 2 ? "synced" : "failed", 1000 + i)));
    // Older than everything else, this record survives on its pending status alone; dropping it
    // would lose a change not yet synced.
    await(db.putStockTxn(stockTxn(9000, "pending", 1)));
    await(db.pruneStockTxns());
    EXPECT_TRUE(await(db.getStockTxn("txn-9000")));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(await(db.getStockTxn(QString("txn-%1").arg(i)))) << i;
    EXPECT_TRUE(await(db.getStockTxn("txn-5")));
    EXPECT_EQ(await(db.getUnsyncedStockTxns()).size(), 1);
}

TEST_F(LocalDbCacheTest, DatabaseFailuresReachTheCaller)
{
    // A plain file where the database's folder should be.
    const QString blocker = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + "/blocker";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The constructor stands outside the expectation, so opening a bad path must not throw here;
    // the error has to arrive through the awaited call.
    LocalDatabaseService broken(blocker + "/tunzo_local.db");
    EXPECT_THROW(await(broken.getTables()), std::exception);
}

} // namespace
