// Errors nothing else caught are written as "Uncaught error: " with the error and the stack, and the
// program goes on.

#include "platform/dev_log.h"
#include "platform/guarded_zone.h"

#include <QStringList>
#include <QTest>
#include <qcorotimer.h>
#include <stdexcept>

#include <gtest/gtest.h>

namespace
{

class GuardedZoneTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DevLog::setSink([this](const QString &line) { log << line; });
    }
    void TearDown() override { DevLog::setSink(nullptr); }

    QStringList log;
};

QCoro::Task<void> failLater()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    throw std::runtime_error("printer on fire");
}

TEST_F(GuardedZoneTest, SpawnedTaskFailureIsReportedWithTheStack)
{
    GuardedZone::spawn(failLater());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.isEmpty(); }, 2000));

    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.at(0).startsWith(QStringLiteral("Uncaught error: printer on fire\n")));
    EXPECT_GT(log.at(0).count(u'\n'), 1); // the stack follows, one frame a line
}

TEST_F(GuardedZoneTest, RunReportsInsteadOfThrowing)
{
    bool after = false;
    GuardedZone::run([] { throw 42; });
    after = true;

    EXPECT_TRUE(after);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.at(0).startsWith(QStringLiteral("Uncaught error: unknown exception")));
}

} // namespace
