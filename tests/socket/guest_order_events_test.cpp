// The guest's order events as a hostile or hurried backend sends them: the same event twice asks for one
// notice, an event about an order the guest does not have asks for none once the backend has listed the
// guest's orders, and a burst of events shares one history reload (those that come while it runs share
// the next one).

#include "guest_socket_fixture.h"

#include "platform/dev_log.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <qcorosignal.h>

namespace guest_order_events_test
{

class GuestOrderEventsTest : public GuestSocketFixture
{
protected:
    void SetUp() override
    {
        DevLog::setSink([this](const QString &line) { log << line; });
        GuestSocketFixture::SetUp();
    }

    void TearDown() override
    {
        DevLog::setSink(nullptr);
        GuestSocketFixture::TearDown();
    }

    // Hands the event to the service the way the connection does (without awaiting it).
    void deliver(const char *event, const Json &data)
    {
        service.handleEvent(QString::fromLatin1(event), data);
    }

    QStringList log;
};

TEST_F(GuestOrderEventsTest, OneNoticePerOrderAndNoneForAnotherGuestsOrder)
{
    QSignalSpy cancelled(&service, &UserSocketService::orderCancelledNoticeRequested);
    QSignalSpy delivered(&service, &UserSocketService::orderDeliveredNoticeRequested);
    history = answered(
        {{"o1", OrderStatus::delivered}, {"o2", OrderStatus::cancelled}, {"o3", OrderStatus::cancelled}});

    struct Case {
        const char *what;
        Json data;
        int cancelledNotices;
        int deliveredNotices;
    };
    const Case cases[] = {
        {"delivered", {{"orderId", "o1"}, {"status", "delivered"}}, 0, 1},
        {"the same delivered again", {{"orderId", "o1"}, {"status", "delivered"}}, 0, 1},
        {"cancelled", {{"orderId", "o2"}, {"status", "cancelled"}, {"amount", 80}}, 1, 1},
        {"the same cancelled again", {{"orderId", "o2"}, {"status", "cancelled"}, {"amount", 80}}, 1, 1},
        {"another guest's order",
         {{"orderId", "o9"}, {"status", "cancelled"}, {"amount", 9999}, {"tableNumber", "T9"}},
         1,
         1},
        {"an order named by no one", {{"status", "delivered"}}, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype reloadsBefore = reloads.size();
        deliver("orderStatus", c.data);
        ASSERT_TRUE(waitUntil([&] { return reloads.size() == reloadsBefore + 1; }));
        QTest::qWait(20);
        EXPECT_EQ(cancelled.count(), c.cancelledNotices);
        EXPECT_EQ(delivered.count(), c.deliveredNotices);
    }
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString &line) {
        return line.contains(QStringLiteral("for an order the guest does not have, ignored"));
    }));

    // Without the backend's answer, its last answer says which orders are the guest's: an order it listed
    // shows its notice, one it never listed (another table's) shows none.
    history = {};
    deliver("orderStatus", {{"orderId", "o3"}, {"status", "cancelled"}});
    ASSERT_TRUE(waitUntil([&] { return cancelled.count() == 2; }));
    const qsizetype reloadsBefore = reloads.size();
    deliver("orderStatus",
            {{"orderId", "o7"}, {"status", "cancelled"}, {"amount", 9999}, {"tableNumber", "T9"}});
    ASSERT_TRUE(waitUntil([&] { return reloads.size() == reloadsBefore + 1; }));
    QTest::qWait(20);
    EXPECT_EQ(cancelled.count(), 2);
}

TEST_F(GuestOrderEventsTest, ABurstSharesOneReload)
{
    QSignalSpy delivered(&service, &UserSocketService::orderDeliveredNoticeRequested);
    history = answered({{"o1", OrderStatus::delivered}});
    for (int i = 0; i < 500; ++i)
        deliver("orderStatus", {{"orderId", "o1"}, {"status", "delivered"}});
    ASSERT_TRUE(waitUntil([&] { return delivered.count() == 1; }));
    QTest::qWait(20);
    EXPECT_EQ(reloads.size(), 1);
    EXPECT_EQ(delivered.count(), 1);
}

TEST_F(GuestOrderEventsTest, EventsDuringAReloadShareTheNextOne)
{
    // A reload that lasts until the test lets it end.
    QObject gate;
    service.setOrderHistoryReload(
        [&](UserSocketService::HistoryReload mode) -> QCoro::Task<UserSocketService::ReloadedHistory> {
            reloads << mode;
            co_await qCoro(&gate, &QObject::objectNameChanged);
            co_return UserSocketService::ReloadedHistory(history); // a copy: kept for the next reload
        });
    history = answered({{"o1", OrderStatus::ready}});
    deliver("orderStatus", {{"orderId", "o1"}, {"status", "ready"}});
    ASSERT_TRUE(waitUntil([&] { return reloads.size() == 1; }));
    for (int i = 0; i < 100; ++i)
        deliver("payment_status", {{"status", "pending"}});
    QTest::qWait(20);
    EXPECT_EQ(reloads.size(), 1) << "the running reload is not joined late";

    gate.setObjectName(QStringLiteral("first reload ends"));
    ASSERT_TRUE(waitUntil([&] { return reloads.size() == 2; }));
    gate.setObjectName(QStringLiteral("second reload ends"));
    QTest::qWait(20);
    EXPECT_EQ(reloads.size(), 2);
    EXPECT_EQ(reloads.last(), UserSocketService::HistoryReload::RegisteringIfMissing);
}

} // namespace guest_order_events_test
