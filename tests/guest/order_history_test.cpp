// The guest's order history: cache first, then the backend; which status pop-ups a run of loads shows.

#include "guest_fixture.h"

#include "features/tunzo_user/controller/guest_live_events.h"
#include "services/local_db_service/local_database_service.h"

#include "support/wait_until.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{

class OrderHistoryTest : public GuestFixture
{
protected:
    // Loads the history from the backend, which answers with one order in `status`.
    void loadWith(const char *number, const char *status, bool isFirstTime = true)
    {
        server.reply("GET", QStringLiteral("/api/user/orders"), ordersReply({order(number, status)}));
        await(history->getOrderHistory(kRestaurant, isFirstTime));
    }
};

// The pop-up key is the order's number and status: each key shows once in a run, a finished order lets the
// next key show again, and only first-time loads show anything.
TEST_F(OrderHistoryTest, PopUpKeyRule)
{
    struct Load {
        const char *number;
        const char *status;
        bool isFirstTime;
        const char *shown; // the pop-up title, or "" for none
    };
    const Load loads[] = {
        {"1042", "pending", true, "Order Pending"},
        {"1042", "pending", true, ""},    // the same key again
        {"1042", "preparing", false, ""}, // after placing an order: no pop-up
        {"1042", "preparing", true, ""},  // recorded by the load before, though it showed nothing
        {"1042", "ready", true, "Order Ready"},
        {"1042", "delivered", true, ""}, // forgets the shown keys
        {"1043", "pending", true, "Order Pending"},
        {"1043", "cancelled", true, "Order Cancelled"},
        {"1043", "cancelled", true, ""},
    };
    makeHistory();
    for (const Load &load : loads) {
        popups.clear();
        loadWith(load.number, load.status, load.isFirstTime);
        const QString expected = QString::fromLatin1(load.shown);
        SCOPED_TRACE(std::string(load.number) + " " + load.status);
        if (expected.isEmpty())
            EXPECT_TRUE(popups.isEmpty()) << popups.join(u';').toStdString();
        else
            EXPECT_TRUE(popups.size() == 1 && popups.first().startsWith(expected + QStringLiteral(" |")))
                << popups.join(u';').toStdString();
    }
}

TEST_F(OrderHistoryTest, MessagesNameTheOrder)
{
    makeHistory();
    loadWith("1042", "preparing");
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups.first(), QStringLiteral("Order Preparing | Your order #1042 is being prepared."));
    popups.clear();
    loadWith("1042", "cancelled");
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups.first(),
              QStringLiteral("Order Cancelled | Your order #1042 has been cancelled by restaurant."));
}

// On a Hindi page every status pop-up reads in Hindi: its title, its message naming the order and its
// button; a status of no pop-up of its own reads as an update.
TEST_F(OrderHistoryTest, PopUpsSpeakThePagesLanguage)
{
    struct Case {
        OrderStatus status;
        const char *title;
        const char *message;
    };
    const Case cases[] = {
        {OrderStatus::pending, "ऑर्डर लंबित", "आपका ऑर्डर #1042 लंबित है।"},
        {OrderStatus::preparing, "ऑर्डर तैयार हो रहा है", "आपका ऑर्डर #1042 तैयार किया जा रहा है।"},
        {OrderStatus::ready, "ऑर्डर तैयार", "आपका ऑर्डर #1042 पिकअप के लिए तैयार है।"},
        {OrderStatus::delivered, "ऑर्डर अपडेट", "आपका ऑर्डर #1042 अपडेट किया गया है।"},
    };
    QList<OrderHistoryController::StatusPopup> shown;
    OrderHistoryController::Options options;
    options.api = api.get();
    options.showPopup = [&shown](OrderHistoryController::StatusPopup popup) -> QCoro::Task<void> {
        shown << popup;
        co_return;
    };
    history = Get::put(new OrderHistoryController(options), true);
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    for (const Case &c : cases) {
        SCOPED_TRACE(OrderStatusX::name(c.status).toStdString());
        shown.clear();
        OrderHistory order;
        order.orderNumber = QStringLiteral("1042");
        order.status = c.status;
        history->handleOrderStatusDialog(order);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first().title, QString::fromUtf8(c.title));
        EXPECT_EQ(shown.first().message, QString::fromUtf8(c.message));
        EXPECT_EQ(shown.first().buttonText, QStringLiteral("ठीक है"));
    }
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
}

// A cancelled order's pop-up is shown once for good: a new run does not show it again.
TEST_F(OrderHistoryTest, CancelledPopUpSurvivesARestart)
{
    makeHistory();
    loadWith("7", "cancelled");
    EXPECT_EQ(popups.size(), 1);
    Get::remove<OrderHistoryController>(true);
    popups.clear();
    makeHistory();
    loadWith("7", "cancelled");
    EXPECT_TRUE(popups.isEmpty());
}

// The cached copy is shown first and its pop-up too, without recording it: the backend's answer that
// follows shows it once more; the answer is cached for the restaurant.
TEST_F(OrderHistoryTest, CacheFirstThenBackend)
{
    await(db.saveOrderHistory(Json::parse(R"({"orders":[)" + order("5", "pending").toStdString() + "]}"),
                              kRestaurant));
    makeHistory();
    server.reply("GET", QStringLiteral("/api/user/orders"),
                 ordersReply({order("5", "pending"), order("4", "ready")}));
    await(history->getOrderHistory(kRestaurant, true));
    EXPECT_EQ(popups.size(), 2);
    EXPECT_EQ(history->orders.value().size(), 2);
    const auto requests = server.requestsTo(QStringLiteral("/api/user/orders"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().query.queryItemValue(QStringLiteral("mobile")), kMobile);
    EXPECT_EQ(requests.first().query.queryItemValue(QStringLiteral("restaurantId")), kRestaurant);
    const auto cached = await(db.getOrderHistory(kRestaurant));
    ASSERT_TRUE(cached);
    EXPECT_EQ((*cached)["orders"].size(), 2u);
}

// Loads overlap: one reads the cache while another's newer answer is not yet written to it. Once the
// backend has answered in this run, a cached copy is never newer than what is shown, so it neither turns
// a delivered order back to pending nor brings back that order's "Order Pending" pop-up.
TEST_F(OrderHistoryTest, AStaleCachedCopyAfterTheBackendsAnswerIsLeftAside)
{
    makeHistory();
    loadWith("9", "pending");
    loadWith("9", "delivered");
    await(db.saveOrderHistory(Json::parse(R"({"orders":[)" + order("9", "pending").toStdString() + "]}"),
                              kRestaurant));
    popups.clear();
    QList<OrderStatus> seen;
    QPropertyNotifier watch = history->orders.addNotifier([&] {
        for (const auto &o : history->orders.value())
            seen << o.status;
    });
    loadWith("9", "delivered");
    EXPECT_TRUE(popups.isEmpty()) << popups.join(u';').toStdString();
    EXPECT_FALSE(seen.contains(OrderStatus::pending));
}

TEST_F(OrderHistoryTest, NothingWithoutAStoredMobile)
{
    StorageService().setUserInfo({QStringLiteral("Asha"), QString()});
    StorageService().remove(QStringLiteral("_userMobile"));
    StorageService().remove(QStringLiteral("user_mobile"));
    makeHistory();
    await(history->getOrderHistory(kRestaurant, true));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/user/orders")).isEmpty());
    EXPECT_TRUE(history->orders.value().isEmpty());
}

// A failed load keeps the orders shown and tells the user; offline, the cached copy stays.
TEST_F(OrderHistoryTest, FailureKeepsTheOrders)
{
    makeHistory();
    loadWith("9", "preparing");
    server.reply("GET", QStringLiteral("/api/user/orders"), jsonReply(500, R"({"message":"down"})"));
    await(history->getOrderHistory(kRestaurant, true));
    EXPECT_EQ(history->orders.value().size(), 1);
    EXPECT_EQ(sync->status(), SyncStatus::offline);
    EXPECT_FALSE(feedback->messages.isEmpty());
}

// A delivered first order with a pending second: some order is open, and the first active one is delivered.
TEST_F(OrderHistoryTest, ActiveOrderQueries)
{
    makeHistory();
    server.reply("GET", QStringLiteral("/api/user/orders"),
                 ordersReply({order("2", "delivered"), order("1", "pending")}));
    await(history->getOrderHistory(kRestaurant, false));
    EXPECT_TRUE(history->isAnyOrderPending());
    EXPECT_EQ(history->getFirstActiveOrderStatus(), OrderStatus::delivered);
    server.reply("GET", QStringLiteral("/api/user/orders"), ordersReply({order("2", "completed")}));
    await(history->getOrderHistory(kRestaurant, false));
    EXPECT_FALSE(history->isAnyOrderPending());
    EXPECT_EQ(history->getFirstActiveOrderStatus(), std::nullopt);
}

// The guest's live events reach the order history: an order status, a payment status and an invoice each
// load the orders again, and the list shows the backend's new state.
TEST_F(OrderHistoryTest, LiveEventsReloadTheHistory)
{
    makeHistory();
    auto *service = Get::put(new UserSocketService, true);
    GuestLiveEvents::follow(*service);
    struct Case {
        const char *event;
        Json data;
        const char *status; // what the backend answers next
    };
    const Case cases[] = {
        {"orderStatus", {{"orderId", "o8"}, {"status", "preparing"}}, "preparing"},
        {"order_status", {{"orderId", "o8"}, {"status", "ready"}}, "ready"},
        {"payment_status_updated", {{"status", "pending"}}, "delivered"},
        {"invoiceGenerated", {{"invoiceId", "inv-8"}}, "completed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.event);
        server.reply("GET", QStringLiteral("/api/user/orders"), ordersReply({order("8", c.status)}));
        await(service->handleEvent(QString::fromLatin1(c.event), c.data));
        ASSERT_EQ(history->orders.value().size(), 1);
        EXPECT_EQ(history->orders.value().first().status,
                  OrderStatusX::fromString(QString::fromLatin1(c.status)));
    }
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/user/orders")).size(), 4);
}

// Two loads overlap and their answers come back in either order: the answer to the last request sent is
// what the list shows and the cache keeps, whichever came last.
TEST_F(OrderHistoryTest, OverlappingLoadsEndWithTheLastRequestsAnswer)
{
    struct Case {
        const char *name;
        int firstDelayMs;
        int secondDelayMs;
    };
    const Case cases[] = {
        {"the older answer comes last", 300, 0},
        {"the older answer comes first", 0, 300},
    };
    makeHistory();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedReply older = ordersReply({order("9", "pending")});
        older.delayMs = c.firstDelayMs;
        ScriptedReply newer = ordersReply({order("9", "cancelled")});
        newer.delayMs = c.secondDelayMs;
        server.replySequence("GET", QStringLiteral("/api/user/orders"), {older, newer});
        const qsizetype before = server.requestsTo(QStringLiteral("/api/user/orders")).size();
        QCoro::Task<void> first = history->getOrderHistory(kRestaurant);
        ASSERT_TRUE(waitUntil(
            [&] { return server.requestsTo(QStringLiteral("/api/user/orders")).size() == before + 1; }));
        QCoro::Task<void> second = history->getOrderHistory(kRestaurant);
        await(std::move(second));
        await(std::move(first));
        ASSERT_EQ(history->orders.value().size(), 1);
        EXPECT_EQ(history->orders.value().first().status, OrderStatus::cancelled);
        const auto cached = await(db.getOrderHistory(kRestaurant));
        ASSERT_TRUE(cached);
        EXPECT_EQ((*cached)["orders"][0]["status"], "cancelled");
    }
}

// The backend cannot be read when a cancel event comes, so the reload the event starts fails: the notice
// still shows for an order the history holds from a load of the guest's own pages and for one the program
// placed itself though no load listed it; an order the guest never had shows none.
TEST_F(OrderHistoryTest, ACancelNoticeForTheGuestsOrderSurvivesAFailedReload)
{
    struct Case {
        const char *orderId;
        int notices; // after the event
    };
    const Case cases[] = {{"o8", 1}, {"o5", 2}, {"o7", 2}};
    makeHistory();
    auto *service = Get::put(new UserSocketService, true);
    GuestLiveEvents::follow(*service);
    QSignalSpy cancelled(service, &UserSocketService::orderCancelledNoticeRequested);
    loadWith("8", "pending", false);
    history->noteOwnOrder(QStringLiteral("o5"));
    server.reply("GET", QStringLiteral("/api/user/orders"), jsonReply(500, R"({"message":"down"})"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.orderId);
        await(service->handleEvent(QStringLiteral("orderStatus"),
                                   {{"orderId", c.orderId}, {"status", "cancelled"}}));
        QTest::qWait(20);
        EXPECT_EQ(cancelled.count(), c.notices);
    }
}

// An answer that left an unreadable order out says so after a restart too: its cached copy, read before
// the backend answers, still marks the orders incomplete.
TEST_F(OrderHistoryTest, TheCachedCopyKeepsTheIncompleteMark)
{
    makeHistory();
    server.reply(
        "GET", QStringLiteral("/api/user/orders"),
        ordersReply({order("5", "pending"), order("6", "ready", R"(,"charges":{"grandTotal":"abc"})")}));
    await(history->getOrderHistory(kRestaurant));
    ASSERT_TRUE(history->guestOrders().someOrdersUnread.value());

    Get::remove<OrderHistoryController>(true);
    makeHistory();
    goOffline();
    await(history->getOrderHistory(kRestaurant));
    EXPECT_EQ(history->orders.value().size(), 1);
    EXPECT_TRUE(history->guestOrders().someOrdersUnread.value());
}

} // namespace
