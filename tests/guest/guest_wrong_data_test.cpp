// Wrong data from the backend, as the guest meets it: one malformed entry leaves the rest of the menu, the
// notifications and the order history on screen; a dish picture is fetched from the address the guest
// image rule gives; the payment page offers no pay link or QR for an amount that cannot be paid, and says
// why; order events that repeat, come in a burst or name another guest's order ask for one reload and one
// notice at most.

#include "guest_payment_fixture.h"

#include "core/utils/upi_link.h"
#include "features/tunzo_user/controller/guest_live_events.h"
#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/view/prepaaration_details.h"
#include "features/tunzo_user/view/tunzo_home_screen.h"
#include "features/tunzo_user/view/user_notification_screen.h"
#include "features/tunzo_user/view/user_payment_screen.h"
#include "features/tunzo_user/widgets/home_menu_list.h"
#include "features/tunzo_user/widgets/notification_card.h"
#include "features/tunzo_user/widgets/user_food_card.h"
#include "gui/kit/menu_item_picture.h"
#include "platform/translator.h"
#include "session/session_state.h"
#include "shell/guest_wiring.h"
#include "support/png_bytes.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>

namespace guest_wrong_data_test
{

QWidget *shownChild(QWidget *root, const QString &name)
{
    QWidget *found = nullptr;
    waitUntil([&] { return (found = WidgetTest::visibleChild(root, name)) != nullptr; });
    return found;
}

class GuestWrongDataTest : public GuestPaymentFixture
{
protected:
    void SetUp() override
    {
        GuestPaymentFixture::SetUp();
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        QPixmapCache::clear();
    }

    void TearDown() override
    {
        Get::remove<NotificationController>(true);
        SessionState::instance().reset();
        qunsetenv("TUNZO_API_BASE_URL");
        GuestPaymentFixture::TearDown();
    }
};

// One dish whose variant price comes as the text "120": the other dishes show, not "No Menu Items Found".
TEST_F(GuestWrongDataTest, AMalformedDishLeavesTheRestOfTheMenu)
{
    server.reply("POST", QStringLiteral("/api/user/get-menu"), jsonReply(200, R"({"data":[
                     {"_id":"m1","name":"Dal","variants":[{"label":"full","price":90}]},
                     {"_id":"m2","name":"Paneer","variants":[{"label":"full","price":"120"}]},
                     {"_id":"m3","name":"Tea","variants":[{"label":"cup","price":20}]}]})"));
    await(visit->getMenuList());
    auto *home = new TunzoHomeScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
    WidgetTest::showIn(home, 600, 900);
    EXPECT_NE(shownChild(home, QStringLiteral("userFoodCard_m1")), nullptr);
    EXPECT_NE(shownChild(home, QStringLiteral("userFoodCard_m3")), nullptr);
    EXPECT_EQ(WidgetTest::child(home, QStringLiteral("userFoodCard_m2")), nullptr);
    EXPECT_EQ(home->findChild<HomeMenuList *>()->state(), HomeMenuList::State::dishes);
    EXPECT_TRUE(logText().contains(
        QStringLiteral("⚠️ One dish was left out of its list: [1].variants[0].price")));
    delete home;
}

// One notification with a bad date: the others show, not "No notifications yet".
TEST_F(GuestWrongDataTest, AMalformedNotificationLeavesTheOthers)
{
    const auto notice = [](const char *id, const char *date) -> QByteArray {
        return QByteArrayLiteral(R"({"_id":")") + id + R"(","title":"Title )" + id +
               R"(","body":"Body","type":"order","isRead":false,"createdAt":")" + date + R"("})";
    };
    server.reply("GET", QStringLiteral("/api/public/notifications/history"),
                 jsonReply(200, R"({"success":true,"message":"ok","data":[)" +
                                    notice("n1", "2026-12-01T10:30:00Z") + ',' + notice("n2", "yesterday") +
                                    ',' + notice("n3", "2026-12-01T09:00:00Z") + "]}"));
    server.reply("GET", QStringLiteral("/api/public/notifications/unread-count"),
                 jsonReply(200, R"({"success":true,"data":{"unreadCount":2}})"));
    auto *notifications =
        Get::put(new NotificationController({.api = api.get(), .loadWhenReady = false}), true);
    auto *screen = new UserNotificationScreen(*notifications, GuestWiring::guestReach());
    WidgetTest::showIn(screen, 1280);
    const auto cards = [&] {
        int shown = 0;
        for (auto *card : screen->findChildren<NotificationCard *>())
            shown += card->isVisible();
        return shown;
    };
    ASSERT_TRUE(waitUntil([&] { return cards() == 2; }));
    EXPECT_EQ(WidgetTest::visibleChild(screen, QStringLiteral("notificationsEmpty")), nullptr);
    delete screen;
}

// One order whose grand total is no number ("abc"): the history keeps the other orders, and the order
// progress page bills them.
TEST_F(GuestWrongDataTest, AMalformedOrderLeavesTheRestOfTheHistory)
{
    server.reply(
        "GET", QStringLiteral("/api/user/orders"),
        ordersReply({order("3", "delivered", R"(,"charges":{"subTotal":250,"grandTotal":"abc"})"),
                     order("2", "ready",
                           R"(,"charges":{"subTotal":100,"appliedCharges":[{"name":"GST","amount":5}],)"
                           R"("grandTotal":105})"),
                     order("1", "delivered",
                           R"(,"charges":{"subTotal":80,"appliedCharges":[{"name":"GST","amount":4}],)"
                           R"("grandTotal":84})")}));
    await(history->getOrderHistory(kRestaurant, false));
    EXPECT_EQ(idsOf(history->orders.value()), (QStringList{"o2", "o1"}));

    auto *screen =
        new PrepaarationDetails(*history, *Get::find<UserOrderController>(), GuestWiring::guestReach());
    WidgetTest::showIn(screen, 600, 1400);
    QStringList bill;
    if (QWidget *summary = WidgetTest::child(screen, QStringLiteral("prepChargesSummary")))
        for (const QWidget *row : summary->findChildren<QWidget *>(QStringLiteral("prepPriceRow")))
            bill << row->accessibleName() + QStringLiteral(" | ") + row->accessibleDescription();
    EXPECT_TRUE(bill.contains(QStringLiteral("Grand Total | ₹189.00"))) << bill.join(u'\n').toStdString();
    delete screen;
}

// The address a dish picture is fetched from is the one the guest image rule gives, without the staff rule
// on top: a picture on another host stays there, and plain http stays http.
TEST_F(GuestWrongDataTest, DishPicturesComeFromTheGuestRulesAddress)
{
    LoopbackServer pictures;
    pictures.reply("GET", QStringLiteral("/uploads/menu/a.png"),
                   {200, pngBytes(Qt::red, {16, 16}), {{"Content-Type", "image/png"}}, 0, false});
    struct Case {
        QString stored;
        QString fetched;
    };
    const QString api = server.baseUrl();
    const Case cases[] = {
        {pictures.baseUrl() + QStringLiteral("/uploads/menu/a.png"),
         pictures.baseUrl() + QStringLiteral("/uploads/menu/a.png")},
        {QStringLiteral("https://cdn.example.com/uploads/menu/b.png"),
         QStringLiteral("https://cdn.example.com/uploads/menu/b.png")},
        {QStringLiteral(" 'uploads/menu/c.png' "), api + QStringLiteral("/uploads/menu/c.png")},
        {api + QStringLiteral("/https://cdn.example.com/d.png"),
         QStringLiteral("https://cdn.example.com/d.png")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        MenuItem dish;
        dish.id = QStringLiteral("m1");
        dish.name = QStringLiteral("Dal");
        dish.imageUrls = {c.stored};
        dish.variants.append(MenuVariants{QStringLiteral("full"), QString(), 90});
        auto *card = new UserFoodCard(dish, &visit->menu(), &visit->cart());
        auto *host = new QWidget;
        (new QVBoxLayout(host))->addWidget(card);
        WidgetTest::showIn(host, 600);
        auto *picture = card->findChild<MenuItemPicture *>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->address(), c.fetched);
        delete host;
    }
    ASSERT_TRUE(
        waitUntil([&] { return pictures.requestsTo(QStringLiteral("/uploads/menu/a.png")).size() == 1; }));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/uploads/menu/a.png")).isEmpty())
        << "not moved onto the API host";
}

// No pay link and no QR for an amount that is not positive and sane, or that misses an order that could not
// be read; the card says why. A total sent as text is read.
TEST_F(GuestWrongDataTest, NoPayLinkForAnAmountThatCannotBePaid)
{
    struct Case {
        const char *what;
        QList<QByteArray> orders;
        const char *reasonKey; // none: the QR is shown
    };
    const Case cases[] = {
        {"nothing to pay", {}, "paymentNothingToPay"},
        {"a negative total",
         {order("1", "ready", R"(,"charges":{"grandTotal":-5})")},
         "paymentAmountNotPayable"},
        {"an absurd total",
         {order("1", "ready", R"(,"charges":{"grandTotal":12345678901234568000000})")},
         "paymentAmountNotPayable"},
        {"a total that rounds to nothing",
         {order("1", "ready", R"(,"charges":{"grandTotal":0.004})")},
         "paymentNothingToPay"},
        {"an order that cannot be read beside one that can",
         {order("1", "ready", R"(,"charges":{"grandTotal":240})"),
          order("2", "ready", R"(,"charges":{"grandTotal":"abc"})")},
         "paymentAmountIncomplete"},
        {"a sane total", {order("1", "ready", R"(,"charges":{"grandTotal":240})")}, nullptr},
        {"a total sent as text",
         {order("1", "ready", R"(,"charges":{"grandTotal":"146"})"),
          order("2", "delivered", R"(,"charges":{"grandTotal":"94"})")},
         nullptr},
    };
    makePayment();
    UserPaymentScreen screen(*payment, GuestWiring::guestReach());
    WidgetTest::showIn(&screen, 600, 1400);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        history->handleOrderHistory(
            OrderHistoryResponse::fromJson(Json::parse(ordersReply(c.orders).body.toStdString())), false);
        QApplication::processEvents();
        auto *reason = WidgetTest::visibleChild<QLabel>(&screen, QStringLiteral("paymentAmountProblem"));
        // The shared picture's total carries the caveat of an amount that may be short, and no other.
        const auto *caveat = screen.findChild<QLabel *>(QStringLiteral("sharedAmountCaveat"));
        ASSERT_NE(caveat, nullptr);
        const bool mayBeShort = c.reasonKey && QLatin1String(c.reasonKey) == "paymentAmountIncomplete";
        EXPECT_EQ(caveat->text(), mayBeShort ? trKey(QStringLiteral("paymentAmountIncomplete")) : QString());
        if (!c.reasonKey) {
            EXPECT_EQ(reason, nullptr);
            EXPECT_NE(WidgetTest::visibleChild(&screen, QStringLiteral("paymentQrFrame")), nullptr);
            EXPECT_NE(WidgetTest::visibleChild(&screen, QStringLiteral("payViaUpiApp")), nullptr);
            EXPECT_TRUE(payment->upiLink().contains(QStringLiteral("&am=240.00&")));
            continue;
        }
        ASSERT_NE(reason, nullptr);
        EXPECT_EQ(reason->text(), trKey(QString::fromLatin1(c.reasonKey)));
        EXPECT_EQ(WidgetTest::visibleChild(&screen, QStringLiteral("paymentQrFrame")), nullptr);
        EXPECT_EQ(WidgetTest::visibleChild(&screen, QStringLiteral("payViaUpiApp")), nullptr);
        EXPECT_EQ(WidgetTest::visibleChild(&screen, QStringLiteral("autoFillsChip")), nullptr);
        EXPECT_TRUE(payment->upiLink().isEmpty());
    }
}

TEST(UpiLinkAmount, OnlyPositiveSaneAmountsMakeALink)
{
    struct Case {
        double amount;
        UpiLink::AmountCheck check;
    };
    const Case cases[] = {
        {250, UpiLink::AmountCheck::payable},
        {0.005, UpiLink::AmountCheck::payable},
        {UpiLink::largestAmount, UpiLink::AmountCheck::payable},
        {0, UpiLink::AmountCheck::nothingToPay},
        {0.004, UpiLink::AmountCheck::nothingToPay},
        {-0.004, UpiLink::AmountCheck::nothingToPay},
        {-5, UpiLink::AmountCheck::notPayable},
        {UpiLink::largestAmount + 0.01, UpiLink::AmountCheck::notPayable},
        {1.2345678901234568e22, UpiLink::AmountCheck::notPayable},
        {std::nan(""), UpiLink::AmountCheck::notPayable},
        {INFINITY, UpiLink::AmountCheck::notPayable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(UpiLink::checkAmount(c.amount), c.check);
        const QString link = UpiLink::build(
            {QStringLiteral("spice@upi"), QStringLiteral("Spice"), c.amount, QStringLiteral("n")});
        EXPECT_EQ(link.isEmpty(), c.check != UpiLink::AmountCheck::payable) << link.toStdString();
    }
}

// Order events through the guest's own history on the wire: 500 of them in a burst load the history once
// and ask for one delivered notice; an event about an order the guest does not have asks for none.
TEST_F(GuestWrongDataTest, OrderEventsReloadOnceAndOnlyForTheGuestsOrders)
{
    UserSocketService *service = socket;
    GuestLiveEvents::follow(*service);
    QSignalSpy delivered(service, &UserSocketService::orderDeliveredNoticeRequested);
    QSignalSpy cancelled(service, &UserSocketService::orderCancelledNoticeRequested);
    server.reply("GET", QStringLiteral("/api/user/orders"), ordersReply({order("8", "delivered")}));
    for (int i = 0; i < 500; ++i)
        service->handleEvent(QStringLiteral("orderStatus"), {{"orderId", "o8"}, {"status", "delivered"}});
    ASSERT_TRUE(waitUntil([&] { return delivered.count() == 1; }));
    QTest::qWait(50);
    EXPECT_EQ(requestsTo("/api/user/orders"), 1);
    EXPECT_EQ(delivered.count(), 1);

    service->handleEvent(
        QStringLiteral("orderStatus"),
        {{"orderId", "o99"}, {"status", "cancelled"}, {"amount", 9999}, {"tableNumber", "T9"}});
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/user/orders") == 2; }));
    QTest::qWait(50);
    EXPECT_EQ(cancelled.count(), 0);
}

} // namespace guest_wrong_data_test
