// A counter bill committed to the outbox survives the process being killed at once afterwards. The test
// runs this same test program as the child, which commits and then waits to be killed.

#include "support/storage_test_support.h"

#include "services/storage_service/id_gen.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>

namespace
{

// The parent test starts its own executable again, filtered down to the child test, reads the
// child's COMMITTED line, kills the child and then opens the same files itself. The two
// environment variables named here carry the database and settings paths to the child. The printed
// line hands back the client id and sequence number, which the parent then looks for in the
// database and in the settings file.
constexpr auto kChildDb = "TUNZO_TEST_CHILD_DB";
constexpr auto kChildSettings = "TUNZO_TEST_CHILD_SETTINGS";

TEST(OutboxDurabilityChild, CommitThenWaitToBeKilled)
{
    // In an ordinary run of the whole program the variable is unset, so this test skips instead of
    // sleeping for ever in the loop at its end.
    if (!qEnvironmentVariableIsSet(kChildDb))
        GTEST_SKIP() << "run by OutboxDurability.CommittedBillSurvivesSigkill";
    Get::put(new KeyValueContainer(qEnvironmentVariable(kChildSettings)), true);
    LocalDatabaseService db(qEnvironmentVariable(kChildDb));

    const OutboxId id = IdGen::next();
    const Json order = {{"id", id.id.toStdString()},
                        {"orderNumber", IdGen::provisionalOrderNumber(id.id).toStdString()}};
    await(db.enqueueBill(makeOutboxRecord(id, "manual_billing", "order", Json{{"total", 120.5}}), order));
    // Printed only after the await has returned, so the line tells the parent that the bill was
    // committed. std::endl flushes; without it the line could stay in the buffer of the piped
    // stdout while the child sleeps.
    std::cout << "COMMITTED " << id.id.toStdString() << " " << id.seq << std::endl;
    for (;;)
        QThread::sleep(1);
}

#ifdef Q_OS_UNIX
TEST(OutboxDurability, CommittedBillSurvivesSigkill)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const QString dbPath = folder + "/tunzo_local.db";
    const QString settingsPath = folder + "/settings.json";

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildDb, dbPath);
    env.insert(kChildSettings, settingsPath);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=OutboxDurabilityChild.CommitThenWaitToBeKilled"});
    ASSERT_TRUE(child.waitForStarted());

    QString clientId;
    std::int64_t seq = 0;
    QByteArray output;
    // The output gathers over several rounds because the test runner prints its own lines first.
    // Thirty seconds without output, or the child's exit, ends the loop, and an empty id then
    // fails the assertion below with all the output shown.
    while (clientId.isEmpty() && child.waitForReadyRead(30000)) {
        output += child.readAllStandardOutput();
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith("COMMITTED ")) {
                const QList<QByteArray> parts = line.split(' ');
                clientId = QString::fromUtf8(parts.value(1));
                seq = parts.value(2).toLongLong();
            }
    }
    child.kill(); // SIGKILL: no destructor, no flush
    child.waitForFinished();
    ASSERT_FALSE(clientId.isEmpty()) << output.toStdString();

    LocalDatabaseService db(dbPath);
    const std::optional<Json> stored = await(db.getOutboxRecord(clientId));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("payload").at("total"), 120.5);
    EXPECT_EQ(await(db.getProvisionalOrders()).size(), 1);

    // The sequence number the child handed out is never handed out again.
    KeyValueContainer settings(settingsPath);
    EXPECT_EQ(settings.value("_outboxSeqKey"), seq);
}
#endif

} // namespace
