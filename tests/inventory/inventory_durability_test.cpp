// A stock change is written whole or not at all: the process is killed while it records changes as fast as
// it can, and what it left behind must add up (every stored movement has its outbox record and counts in
// the item's quantity). The test runs this same test program as the child.

#include "features/admin/inventory/controller/inventory_service.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/http_client.h"
#include "services/storage_service/key_value_container.h"
#include "support/storage_test_support.h"

#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

namespace
{

// Runs this test program a second time as a child that records stock changes without end, kills
// it, and then reads the database it left. The two environment variables hand the child its
// database and settings paths, and their presence is what tells it to run. The child prints
// RECORDING once enough changes are stored, and the parent waits for that word before it kills.
// Only after the child has ended does the parent open the same database and compare movements,
// outbox records and the item's quantity.
constexpr auto kChildDb = "TUNZO_TEST_STOCK_CHILD_DB";
constexpr auto kChildSettings = "TUNZO_TEST_STOCK_CHILD_SETTINGS";
// Large enough that taking out 1 at a time does not run the stock out before the kill.
constexpr double kOpening = 1000000;

TEST(InventoryDurabilityChild, RecordChangesUntilKilled)
{
    // The loop below has no exit, so an ordinary run of the whole suite must skip this test.
    if (!qEnvironmentVariableIsSet(kChildDb))
        GTEST_SKIP() << "run by InventoryDurability.KilledProcessLeavesWholeChanges";
    Get::put(new KeyValueContainer(qEnvironmentVariable(kChildSettings)), true);
    auto *db = Get::put(new LocalDatabaseService(qEnvironmentVariable(kChildDb)), true);
    InventoryItem item;
    item.id = QStringLiteral("rice");
    item.name = QStringLiteral("Rice");
    item.currentQuantity = item.serverQuantity = kOpening;
    await(db->putStockItem(item.toJson()));

    HttpClient unused(HttpClient::Options{.baseUrl = QStringLiteral("http://127.0.0.1:1")});
    InventoryService::Options options;
    options.client = &unused;
    InventoryService service(options);
    await(service.loadLocal());
    for (int n = 0;; ++n) {
        await(service.applyChange(item, InventoryTxnType::stockOut, 1));
        // Reached after the 21st change, which is why the parent may demand more than 20
        // movements. std::endl flushes, so the word gets through the pipe at once.
        if (n == 20)
            std::cout << "RECORDING" << std::endl;
    }
}

#ifdef Q_OS_UNIX
TEST(InventoryDurability, KilledProcessLeavesWholeChanges)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const QString dbPath = folder + "/tunzo_local.db";

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildDb, dbPath);
    env.insert(kChildSettings, folder + "/settings.json");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=InventoryDurabilityChild.RecordChangesUntilKilled"});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    // Output may arrive in pieces, so it is gathered until the word is complete; the loop also
    // ends if nothing arrives for 30 seconds or the child exits.
    while (!output.contains("RECORDING") && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    QTest::qWait(150);
    child.kill(); // SIGKILL in the middle of some change
    child.waitForFinished();
    // Checked only after the kill, so a failure here does not leave the child running.
    ASSERT_TRUE(output.contains("RECORDING")) << output.toStdString();

    LocalDatabaseService db(dbPath);
    const QList<Json> txns = await(db.getUnsyncedStockTxns());
    QSet<QString> outboxIds;
    for (const Json &record : await(db.getPendingOutbox()))
        outboxIds.insert(QString::fromStdString(record["payload"]["body"]["clientId"].get<std::string>()));
    ASSERT_GT(txns.size(), 20);
    // The set drops repeated ids, so equal sizes together with the loop below mean one outbox
    // record for each movement.
    EXPECT_EQ(outboxIds.size(), txns.size());
    for (const Json &txn : txns)
        EXPECT_TRUE(outboxIds.contains(QString::fromStdString(txn["id"].get<std::string>())));
    const InventoryItem rice = InventoryItem::fromJson(*await(db.getStockItem("rice")));
    // Each movement takes out 1, so 25 of them must leave 999975.
    EXPECT_DOUBLE_EQ(rice.currentQuantity, kOpening - static_cast<double>(txns.size()));
    EXPECT_DOUBLE_EQ(InventoryTxn::fromJson(txns.last()).newQuantity, rice.currentQuantity);
}
#endif

} // namespace
