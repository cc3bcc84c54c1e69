// After the backend has accepted a record, a local database that cannot be written neither sends the record
// again nor marks it failed; the acceptance is stored once the database can be written again.

#include "drain_fixture.h"

#include "core/utils/clock.h"
#include "platform/connectivity_monitor.h"
#include "services/local_db_service/sqlite_db.h"
#include "sync/sync_controller.h"

#include <QTest>

namespace
{

// A second connection to the test's database that makes every write of the outbox tables fail, as a
// read-only or full database does, until it goes out of scope.
class RefusedWrites
{
public:
    explicit RefusedWrites(const QString &file) : _db(file)
    {
        for (const char *table : kTables)
            for (const char *operation : {"INSERT", "UPDATE", "DELETE"})
                _db.exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT "
                                        "RAISE(ABORT, 'attempt to write a readonly database'); END")
                             .arg(QLatin1String(table), QLatin1String(operation))
                             .toUtf8()
                             .constData());
    }
    ~RefusedWrites()
    {
        for (const char *table : kTables)
            for (const char *operation : {"INSERT", "UPDATE", "DELETE"})
                _db.exec(QStringLiteral("DROP TRIGGER refuse_%1_%2")
                             .arg(QLatin1String(table), QLatin1String(operation))
                             .toUtf8()
                             .constData());
    }

private:
    static constexpr const char *kTables[] = {"outbox", "id_map", "provisional_orders"};
    SqliteConnection _db;
};

QCoro::Task<bool> ran(QCoro::Task<void> task)
{
    co_await std::move(task);
    co_return true;
}

class OutboxAfterAcceptTest : public OutboxDrainTest
{
protected:
    // A bill with its provisional order whose POST the backend accepts after a short delay.
    QString slowlyAcceptedBill()
    {
        ScriptedReply accepted = jsonReply(201, R"({"order":{"_id":"srv-1"}})");
        accepted.delayMs = 300;
        server.reply("POST", "/api/invoices/manual-order", accepted);
        const QString bill = enqueueBill();
        await(db.saveProvisionalOrder(bill, Json{{"_id", bill.toStdString()}}));
        return bill;
    }

    // Starts a drain and returns once the bill's POST has reached the backend.
    QCoro::Task<bool> drainUntilPosted()
    {
        auto running = drainTask();
        const bool posted = QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000);
        EXPECT_TRUE(posted);
        return running;
    }

    std::vector<std::string> postedKeys() const
    {
        std::vector<std::string> keys;
        for (const CapturedRequest &request : server.requestsTo("/api/invoices/manual-order"))
            keys.push_back(Json::parse(request.body.toStdString()).value("idempotencyKey", ""));
        return keys;
    }

    void expectStoredAsAccepted(const QString &bill)
    {
        EXPECT_EQ(statusOf(bill), "synced");
        EXPECT_EQ(record(bill).value("serverId", ""), "srv-1");
        EXPECT_EQ(await(db.getServerId(bill)), QStringLiteral("srv-1"));
        EXPECT_TRUE(await(db.getProvisionalOrders()).isEmpty());
    }

    QString file() const { return LocalDatabaseService::instance().filePath(); }
};

TEST_F(OutboxAfterAcceptTest, ReadOnlyDatabaseAfterA2xxNeitherResendsNorFails)
{
    const QString bill = slowlyAcceptedBill();
    {
        auto running = drainUntilPosted();
        RefusedWrites readOnly(file());
        const auto first = runTask(std::move(running));
        ASSERT_TRUE(first.finished);
        EXPECT_NE(first.errorAs<SqliteError>(), nullptr); // the caller learns that the store failed

        const auto again = runTask(drainTask()); // the database still refuses writes
        EXPECT_NE(again.errorAs<SqliteError>(), nullptr);
        EXPECT_EQ(statusOf(bill), "pending");
        EXPECT_FALSE(record(bill).contains("lastError"));
        EXPECT_EQ(record(bill).value("retryCount", -1), 0);
    }

    runDrain(); // writable again: only the local writes are repeated

    EXPECT_EQ(server.requests().size(), 1);
    expectStoredAsAccepted(bill);
}

TEST_F(OutboxAfterAcceptTest, LockedDatabaseAfterA2xxNeitherResendsNorFails)
{
    const QString bill = slowlyAcceptedBill();
    {
        auto running = drainUntilPosted();
        SqliteConnection other(file());
        other.exec("BEGIN IMMEDIATE"); // held past the busy time-out
        const auto first = runTask(std::move(running));
        EXPECT_NE(first.errorAs<SqliteError>(), nullptr);
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(statusOf(bill), "pending");

    runDrain();

    EXPECT_EQ(server.requests().size(), 1);
    expectStoredAsAccepted(bill);
}

// Only this process remembers the acceptance: after a restart the bill goes again with the same key, so the
// backend can recognise the replay.
TEST_F(OutboxAfterAcceptTest, ReplayAfterARestartCarriesTheSameIdempotencyKey)
{
    const QString bill = slowlyAcceptedBill();
    {
        auto running = drainUntilPosted();
        RefusedWrites readOnly(file());
        runTask(std::move(running));
    }
    makeDrain(*client); // the restarted program

    runDrain();

    EXPECT_EQ(postedKeys(), (std::vector<std::string>{bill.toStdString(), bill.toStdString()}));
    expectStoredAsAccepted(bill);
}

TEST_F(OutboxAfterAcceptTest, SyncRunDoesNotRetryTheOutboxAndTellsTheUser)
{
    ManualConnectivityMonitor monitor;
    SyncController::Options options;
    options.client = client.get();
    options.monitor = &monitor;
    QList<qint64> waits;
    options.wait = [&waits](std::chrono::milliseconds delay) -> QCoro::Task<void> {
        waits << delay.count();
        co_return;
    };
    SyncController sync(options);
    StorageService().setLastFullSyncDate(AppClock::now().toString(QStringLiteral("yyyy-M-d")));
    const QString bill = slowlyAcceptedBill();
    {
        auto running = ran(sync.syncAllData());
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));
        RefusedWrites readOnly(file());
        runTask(std::move(running));

        EXPECT_EQ(server.requests().size(), 1);
        EXPECT_TRUE(waits.isEmpty());
        EXPECT_FALSE(sync.localStoreWritable());
        EXPECT_EQ(sync.pendingModules(), QStringList{"outbox"});
        EXPECT_EQ(sync.status(), SyncStatus::partiallySynced);
    }

    runTask(ran(sync.syncAllData()));

    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(sync.localStoreWritable());
    EXPECT_TRUE(sync.pendingModules().isEmpty());
    expectStoredAsAccepted(bill);
}

} // namespace
