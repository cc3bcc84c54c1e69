// Another program holding the database's lock never freezes the window: an operation waits on the event loop
// and goes on once the lock is gone, in call order; held past the wait it fails having changed nothing.

#include "support/storage_test_support.h"

#include "services/local_db_service/local_db_errors.h"
#include "services/storage_service/id_gen.h"
#include "support/held_db_lock.h"

#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

QCoro::Task<void> queueModule(LocalDatabaseService &db, QString module, bool &done)
{
    co_await db.addToSyncQueue(std::move(module));
    done = true;
}

class LocalDbLockTest : public testing::Test
{
protected:
    void SetUp() override { await(db.open()); }

    LocalDatabaseService db{LocalDatabaseService::defaultFilePath()};
};

TEST_F(LocalDbLockTest, WaitsOnTheEventLoopAndKeepsTheCallOrder)
{
    HeldDbLock other(db.filePath());
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QTimer::singleShot(300, [&] { other.release(); });

    bool queued = false;
    auto write = queueModule(db, QStringLiteral("menu"), queued);
    EXPECT_FALSE(queued); // waiting for the lock, not blocking this thread
    // Called after the waiting write, so it reads what that write stored.
    const QStringList queue = await(db.getSyncQueue());

    EXPECT_TRUE(queued);
    EXPECT_EQ(queue, QStringList{QStringLiteral("menu")});
    EXPECT_GE(ticks, 5); // the event loop kept turning while the write waited
}

TEST_F(LocalDbLockTest, ReadsGoOnWhileAnotherProgramWrites)
{
    await(db.addToSyncQueue(QStringLiteral("tables")));
    HeldDbLock other(db.filePath());
    bool done = false;
    QStringList queue;
    auto read = [](LocalDatabaseService &db, QStringList &out, bool &done) -> QCoro::Task<void> {
        out = co_await db.getSyncQueue();
        done = true;
    }(db, queue, done);
    EXPECT_TRUE(done); // at once
    EXPECT_EQ(queue, QStringList{QStringLiteral("tables")});
}

TEST_F(LocalDbLockTest, ALockHeldPastTheWaitFailsAndChangesNothing)
{
    db.setLockWait(200ms);
    HeldDbLock other(db.filePath());
    OutboxId id;
    id.id = QStringLiteral("dev-a-1-1");
    id.seq = 1;
    id.createdAt = 1;
    const Json bill = makeOutboxRecord(id, "manual_billing", "order", Json{{"total", 10}});
    const Json order = {{"id", "dev-a-1-1"}};
    EXPECT_THROW(await(db.enqueueBill(bill, order)), LocalDatabaseLocked);
    other.release();

    EXPECT_FALSE(await(db.getOutboxRecord(QStringLiteral("dev-a-1-1"))));
    EXPECT_TRUE(await(db.getProvisionalOrders()).isEmpty());
    // The next operation finds the lock gone and works.
    await(db.addToSyncQueue(QStringLiteral("menu")));
    EXPECT_EQ(await(db.getSyncQueue()), QStringList{QStringLiteral("menu")});
}

} // namespace
