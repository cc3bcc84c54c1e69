// The lock every copy of the program respects dies with its holder: whatever a lock file left on disk holds
// (nothing after a power cut, garbage, another machine's name) it holds nobody, while a holder that is alive,
// in another process or on another handle of this one, keeps the lock until it lets go or its process ends.

#include "platform/cross_process_lock.h"
#include "support/task_runner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>

namespace
{

constexpr auto kHeldPathVariable = "TUNZO_TEST_HOLD_LOCK";

void plant(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Takes the lock on the event loop; true once taken.
QCoro::Task<bool> acquired(QString path, std::function<void()> whileHeldElsewhere = {})
{
    auto acquiring =
        CrossProcessLock::acquire(path, std::move(whileHeldElsewhere), std::chrono::milliseconds(5));
    const auto lock = co_await std::move(acquiring);
    co_return lock->isLocked();
}

struct PlantedCase {
    const char *name;
    QByteArray content;
};

class PlantedLockFile : public testing::TestWithParam<PlantedCase>
{
};

TEST_P(PlantedLockFile, HoldsNobody)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("store.db.drain.lock");
    plant(path, GetParam().content);

    {
        CrossProcessLock lock(path);
        EXPECT_TRUE(lock.tryLock()); // at once, without waiting
    }
    const auto taken = runTask(acquired(path), 2000);
    EXPECT_TRUE(taken.finished && taken.value.value_or(false));
}

INSTANTIATE_TEST_SUITE_P(CrossProcessLock, PlantedLockFile,
                         testing::Values(PlantedCase{"EmptyAfterAPowerCut", QByteArray()},
                                         PlantedCase{"Garbage", QByteArray("\xA5\x00\xFF garbage", 12)},
                                         PlantedCase{"AnotherMachinesHolder",
                                                     QByteArray("4242\nkudelo\nother-till\n")}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CrossProcessLock, TwoHandlesInOneProcessExcludeEachOther)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("store.db.drain.lock");
    CrossProcessLock first(path);
    CrossProcessLock second(path);
    ASSERT_TRUE(first.tryLock());
    EXPECT_FALSE(second.tryLock(std::chrono::milliseconds(50)));

    // Waiting on the event loop says so once, and takes the lock when the holder lets go.
    int toldWaiting = 0;
    QTimer::singleShot(100, [&] { first.unlock(); });
    const auto taken = runTask(acquired(path, [&] { ++toldWaiting; }));
    EXPECT_TRUE(taken.finished && taken.value.value_or(false));
    EXPECT_EQ(toldWaiting, 1);
}

TEST(CrossProcessLockChild, HoldUntilKilled)
{
    if (!qEnvironmentVariableIsSet(kHeldPathVariable))
        GTEST_SKIP() << "run by CrossProcessLock.ALockDiesWithItsProcess";
    CrossProcessLock lock(qEnvironmentVariable(kHeldPathVariable));
    if (!lock.tryLock())
        return;
    std::cout << "HELD" << std::endl;
    QThread::sleep(120);
}

#ifdef Q_OS_UNIX
TEST(CrossProcessLock, ALockDiesWithItsProcess)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("store.db.drain.lock");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kHeldPathVariable, path);
    QProcess holder;
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=CrossProcessLockChild.HoldUntilKilled"});
    QByteArray said;
    while (!said.contains("HELD") && holder.waitForReadyRead(60000))
        said += holder.readAllStandardOutput();
    ASSERT_TRUE(said.contains("HELD")) << said.toStdString();

    CrossProcessLock mine(path);
    EXPECT_FALSE(mine.tryLock(std::chrono::milliseconds(100)));
    holder.kill(); // no unlock, no clean-up: the lock file stays behind
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(mine.tryLock(std::chrono::milliseconds(2000)));
}
#endif

} // namespace
