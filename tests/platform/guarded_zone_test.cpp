// Errors nothing else caught are written as "Uncaught error: " with the error and the stack, and the
// program goes on.

#include "platform/dev_log.h"
#include "platform/guarded_zone.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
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

TEST_F(GuardedZoneTest, SlotsAndEventHandlersThatThrowAreReportedAndTheProgramGoesOn)
{
    // A slot run by the event loop (a timer) and one run from an event handler (a click).
    QTimer::singleShot(0, [] { throw std::runtime_error("timer slot failed"); });
    QPushButton button;
    button.show();
    QObject::connect(&button, &QPushButton::clicked, [] { throw std::logic_error("click slot failed"); });
    bool later = false;
    QTimer::singleShot(5, [&] { later = true; });

    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return later; }, 2000)) << "the loop handles the events that follow";

    ASSERT_EQ(log.size(), 2);
    for (const char *text : {"click slot failed", "timer slot failed"}) {
        const QString line = QStringLiteral("Uncaught error: ") + QString::fromLatin1(text) + u'\n';
        EXPECT_TRUE(log.at(0).startsWith(line) || log.at(1).startsWith(line)) << text;
    }
}

} // namespace
