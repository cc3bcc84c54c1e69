// A counter bill survives the process being killed right after it was submitted: after a restart it is
// in the outbox and on the board, and the drain sends it exactly once. This test program runs itself as
// the child that submits the bill and then waits to be killed.

#include "counter_bill_fixture.h"

#include "shell/sync_wiring.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <iostream>

namespace
{

// The two processes share these variables, the files they point to and the child's standard
// output. The parent sets both variables and starts this executable again with a filter for the
// child test; the child submits a bill and prints its clientId; the parent kills it, opens the
// same files and drains the outbox.
constexpr auto kChildDb = "TUNZO_TEST_BILL_DB";
constexpr auto kChildSettings = "TUNZO_TEST_BILL_SETTINGS";

// Plain TEST, without the fixture, because the services must stand on the files the parent named.
// In an ordinary run the variable is unset and the test is skipped; otherwise it does not return
// and has to be killed.
TEST(CounterBillDurabilityChild, SubmitThenWaitToBeKilled)
{
    if (!qEnvironmentVariableIsSet(kChildDb))
        GTEST_SKIP() << "run by CounterBillDurability.SubmittedBillSurvivesSigkill";
    Get::put(new KeyValueContainer(qEnvironmentVariable(kChildSettings)), true);
    registerMemoryKeyring();
    auto &db = *Get::put(new LocalDatabaseService(qEnvironmentVariable(kChildDb)), true);
    auto *bill = Get::put(new ManualBillController, true);
    bill->setSelectedTable(table("t-1", "T1"));
    bill->addItem(dish("p1", "Paneer Tikka", {variant("full", 240)}));
    await(bill->onPrintBill());
    const QList<Json> pending = await(db.getPendingOutbox());
    // The line is printed only after the record has been read back from the database, so it tells
    // the parent that the bill is stored. std::endl flushes it; output left in the buffer of a
    // pipe would not reach the parent while the child sleeps.
    if (pending.size() == 1)
        std::cout << "COMMITTED " << pending.at(0).at("clientId").get<std::string>() << std::endl;
    for (;;)
        QThread::sleep(1);
}

#ifdef Q_OS_UNIX
class CounterBillDurability : public CounterBillFixture
{
};

TEST_F(CounterBillDurability, SubmittedBillSurvivesSigkill)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const QString dbPath = folder + "/bill.db";
    const QString settingsPath = folder + "/bill_settings.json";

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildDb, dbPath);
    env.insert(kChildSettings, settingsPath);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=CounterBillDurabilityChild.SubmitThenWaitToBeKilled"});
    ASSERT_TRUE(child.waitForStarted());
    QString clientId;
    QByteArray output;
    // Output is collected across reads because a line can arrive in pieces and gtest prints lines
    // of its own. The loop ends when the id is found, when the child exits or when 30 seconds pass
    // without output. "COMMITTED " has 10 characters, hence mid(10).
    while (clientId.isEmpty() && child.waitForReadyRead(30000)) {
        output += child.readAllStandardOutput();
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith("COMMITTED "))
                clientId = QString::fromUtf8(line.mid(10)).trimmed();
    }
    child.kill(); // SIGKILL: no destructor, no flush
    // Waits until the process is really gone, so that it no longer holds the database when the
    // same file is opened below.
    child.waitForFinished();
    ASSERT_FALSE(clientId.isEmpty()) << output.toStdString();

    // The restarted program on the same files.
    Get::remove<LocalDatabaseService>(true);
    auto &restarted = *Get::put(new LocalDatabaseService(dbPath), true);
    const QList<Json> pending = await(restarted.getPendingOutbox());
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(QString::fromStdString(pending.at(0).at("clientId").get<std::string>()), clientId);
    EXPECT_EQ(await(restarted.getProvisionalOrders()).size(), 1) << "the bill is on the board";

    server.reply("POST", "/api/invoices/manual-order",
                 jsonReply(201, R"({"success":true,"order":{"_id":"srv-1"}})"));
    registerOutboxHandlers();
    SyncController::Options options;
    options.client = client.get();
    options.monitor = &monitor;
    SyncController sync(options);
    await(sync.drainOutbox());
    // The second drain must find nothing left to send, which is why exactly one request is
    // expected below.
    await(sync.drainOutbox());

    const auto posted = server.requestsTo(QStringLiteral("/api/invoices/manual-order"));
    ASSERT_EQ(posted.size(), 1);
    // The key posted is the clientId the child printed before it was killed, so the request is for
    // that very bill and not for a new one.
    EXPECT_EQ(Json::parse(posted.at(0).body.toStdString()).at("idempotencyKey"), clientId.toStdString());
    EXPECT_TRUE(await(restarted.getPendingOutbox()).isEmpty());
    // Once the backend has accepted the bill, the provisional order leaves the board together with
    // its outbox record.
    EXPECT_TRUE(await(restarted.getProvisionalOrders()).isEmpty());
}
#endif

} // namespace
