// The guest's order progress page: when each countdown starts and how long the order takes, the almost-ready
// threshold on the one-second ticks, the dishes with their times, the combined bill, the all-delivered
// card, "Add More Items" and leaving the page, and the timers ending with the page.

#include "guest_visit_fixture.h"

#include "core/utils/clock.h"
#include "features/tunzo_user/controller/order_progress_rules.h"
#include "features/tunzo_user/view/prepaaration_details.h"
#include "features/tunzo_user/widgets/order_timer_card.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/lottie_view.h"
#include "platform/page_routes.h"
#include "shell/guest_wiring.h"
#include "support/fake_repeating_timer.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using WidgetTest::named;

namespace
{

const QDateTime kNow = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

QByteArray isoAgo(int minutes, int seconds = 0)
{
    return kNow.addSecs(-(minutes * 60 + seconds)).toString(Qt::ISODateWithMs).toUtf8();
}

MenuItem dish(const char *name, std::optional<int> minutes)
{
    MenuItem made;
    made.id = QString::fromLatin1(name);
    made.name = QString::fromLatin1(name);
    made.preparationTime = minutes;
    return made;
}

class OrderProgressTest : public GuestVisitFixture
{
protected:
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        // The staff call goes to the configured backend with a plain client.
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        WidgetTest::putSyncController();
        now = kNow;
        AppClock::setNow([this] { return now; });
        visitAt("r1");
        visit->menuList = {dish("Paneer", 30), dish("Tea", 10), dish("Soup", std::nullopt)};
    }

    void TearDown() override
    {
        delete screen;
        AppClock::setNow({});
        qunsetenv("TUNZO_API_BASE_URL");
        GuestVisitFixture::TearDown();
    }

    static OrderHistory orderOf(const char *number, const char *status, const QByteArray &extra = {})
    {
        return OrderHistory::fromJson(Json::parse(order(number, status, extra.constData()).toStdString()));
    }

    static QByteArray items(const char *names) { return QByteArrayLiteral(R"(,"items":)") + names; }

    PrepaarationDetails *openScreen(QList<OrderHistory> orders)
    {
        history->orders = std::move(orders);
        screen =
            new PrepaarationDetails(*history, *Get::find<UserOrderController>(), GuestWiring::guestReach());
        WidgetTest::showIn(screen, 600, 1400);
        return screen;
    }

    // Moves both clocks on: the one-second timers tick and "now" follows.
    void pass(int seconds)
    {
        now = now.addSecs(seconds);
        timers.advance(std::chrono::seconds(seconds));
    }

    // "badge | minutes" of a countdown card; the minutes are empty while they are hidden.
    static QString face(const QWidget *card)
    {
        const auto *minutes = card->findChild<QLabel *>(QStringLiteral("timerMinutes"));
        return card->findChild<QLabel *>(QStringLiteral("timerBadge"))->text() + QStringLiteral(" | ") +
               (minutes->isVisibleTo(card) ? minutes->text() : QString());
    }

    FakeClock timers;
    QDateTime now;
    QPointer<PrepaarationDetails> screen;
};

// Start: the confirmation time, else (missing or unreadable) the creation time, else now. Length: the slowest
// dish found by exact name; 35 minutes without items, before the visit's menu has loaded or when no dish is
// found.
TEST_F(OrderProgressTest, DurationRulesOnAFixedClock)
{
    struct Case {
        const char *name;
        const char *status;
        QByteArray extra;
        bool menuLoaded;
        const char *expected;
    };
    const QByteArray paneerAndTea = items(R"([{"name":"Paneer"},{"name":"Tea"}])");
    const QByteArray confirmed40 = R"(,"timeStamp":{"confirmedAt":")" + isoAgo(40) + "\"}";
    const QByteArray confirmed10 = R"(,"timeStamp":{"confirmedAt":")" + isoAgo(10) + "\"}";
    const QList<Case> cases = {
        {"late order is almost ready", "preparing", paneerAndTea + confirmed40, true, "Almost Ready | 5"},
        {"minutes left of the slowest dish", "preparing", paneerAndTea + confirmed10, true, "On Time | 20"},
        {"unreadable confirmation starts at creation", "ready",
         paneerAndTea + R"(,"timeStamp":{"confirmedAt":"soon"},"createdAt":")" + isoAgo(12) + "\"", true,
         "On Time | 18"},
        {"confirmation missing starts at creation", "preparing",
         paneerAndTea + R"(,"timeStamp":{"confirmedAt":null},"createdAt":")" + isoAgo(3) + "\"", true,
         "On Time | 27"},
        {"no times start now", "preparing", paneerAndTea, true, "On Time | 30"},
        {"dishes not on the menu take 35", "preparing",
         items(R"([{"name":"Lassi"},{"name":"Soup"}])") + confirmed10, true, "On Time | 25"},
        {"no items take 35", "preparing", confirmed10, true, "On Time | 25"},
        {"before the menu has loaded 35", "preparing", paneerAndTea + confirmed10, false, "On Time | 25"},
        {"pending waits whatever its times", "pending", paneerAndTea + confirmed40, true, "Waiting | "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<MenuItem> menu = visit->menuList.value();
        if (!c.menuLoaded)
            visit->menuList = QList<MenuItem>{};
        openScreen({orderOf("1001", c.status, c.extra)});
        EXPECT_EQ(face(named(screen, QStringLiteral("orderTimerCard"))), QString::fromUtf8(c.expected));
        delete screen;
        visit->menuList = menu;
    }
}

// More than 5 whole minutes left count down; 5 whole minutes (5:59) is already almost ready. Each tick reads
// the card's current order, so a status given to it shows on the next tick.
TEST_F(OrderProgressTest, AlmostReadyThreshold)
{
    // 6 minutes and 1 second left.
    OrderTimerCard card(kNow.addSecs(-(24 * 60 - 1)), 30, OrderStatus::preparing);
    EXPECT_EQ(face(&card), QStringLiteral("On Time | 6"));
    EXPECT_EQ(card.findChild<QLabel *>(QStringLiteral("timerTitle"))->text(),
              QStringLiteral("Preparing your food"));
    // While on time, the guidelines link reads its text with an arrow icon after it.
    QWidget *guidelines = named(&card, QStringLiteral("timerGuidelines"));
    auto *arrow = named<IconView>(guidelines, QStringLiteral("timerGuidelinesArrow"));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->icon(), AppIcon::arrowForward);
    EXPECT_EQ(guidelines->findChild<QLabel *>()->text(), QStringLiteral("View Guidelines"));
    EXPECT_TRUE(guidelines->isVisibleTo(&card));
    pass(1);
    EXPECT_EQ(face(&card), QStringLiteral("On Time | 6")) << "6:00 left";
    pass(1);
    EXPECT_EQ(face(&card), QStringLiteral("Almost Ready | 5")) << "5:59 left";
    EXPECT_EQ(card.countdown().remainingSeconds, 300);
    EXPECT_FALSE(guidelines->isVisibleTo(&card));
    pass(3600);
    EXPECT_EQ(face(&card), QStringLiteral("Almost Ready | 5")) << "late";

    now = kNow;
    OrderTimerCard fresh(kNow.addSecs(-10 * 60), 30, OrderStatus::preparing);
    EXPECT_EQ(face(&fresh), QStringLiteral("On Time | 20"));
    pass(1);
    EXPECT_EQ(face(&fresh), QStringLiteral("On Time | 19")) << "19:59 left";
    fresh.setOrder(kNow.addSecs(-10 * 60), 30, OrderStatus::pending);
    pass(1);
    EXPECT_EQ(face(&fresh), QStringLiteral("Waiting | "));
    EXPECT_EQ(fresh.findChild<QLabel *>(QStringLiteral("timerUnit"))->text(), QStringLiteral("Soon"));
}

// One timer and one assistance card (opening the assistance dialog) per open order; a new history replaces
// them, and no timer is left once the page is gone.
TEST_F(OrderProgressTest, TimersStopWhenTheScreenGoes)
{
    openScreen({orderOf("3", "pending"), orderOf("2", "preparing"), orderOf("1", "delivered")});
    EXPECT_EQ(screen->findChildren<OrderTimerCard *>().size(), 2);
    EXPECT_EQ(timers.activeTimers(), 2);
    EXPECT_EQ(screen->findChildren<QWidget *>(QStringLiteral("prepAssistanceCard")).size(), 2);
    QTest::mouseClick(screen->findChildren<QPushButton *>(QStringLiteral("prepAssist")).first(),
                      Qt::LeftButton);
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    EXPECT_NE(WidgetTest::child(Navigator::instance().topDialog()->content(),
                                QStringLiteral("needAssistanceTitle")),
              nullptr);
    Navigator::instance().closeDialog();

    history->orders = {orderOf("2", "ready"), orderOf("1", "delivered")};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->findChildren<OrderTimerCard *>().size(), 1);
    EXPECT_EQ(timers.activeTimers(), 1);

    delete screen;
    EXPECT_EQ(timers.activeTimers(), 0);
}

// Each dish: its time (the dish's own, else 15 to 30 minutes from its name), quantity and portion, and its
// price in the shortest form; the order total with one decimal.
TEST_F(OrderProgressTest, ItemsWithTheirTimes)
{
    openScreen({orderOf("1042", "delivered",
                        items(R"([{"name":"Paneer","quantity":2,"variantLabel":"half","priceAtOrderTime":120},
                  {"name":"Tea","quantity":1,"priceAtOrderTime":15.5},
                  {"name":"Chai","quantity":1,"priceAtOrderTime":0,"isLoyaltyReward":true},
                  {"quantity":1}])"))});
    QWidget *card = named(screen, QStringLiteral("prepOrderItems"));
    EXPECT_TRUE(named<LottieView>(screen, QStringLiteral("prepCookingAnimation"))->isLoaded());
    EXPECT_EQ(named<QLabel>(card, QStringLiteral("prepOrderNumber"))->text(), QStringLiteral("#1042"));
    QStringList shown;
    for (QWidget *row : card->findChildren<QWidget *>(QStringLiteral("prepOrderedItem")))
        shown << row->findChild<QLabel *>(QStringLiteral("prepItemName"))->text() + QStringLiteral(" | ") +
                     row->findChild<QLabel *>(QStringLiteral("prepItemQuantity"))->text() +
                     QStringLiteral(" | ") +
                     row->findChild<QLabel *>(QStringLiteral("prepItemTime"))->text() +
                     QStringLiteral(" | ") +
                     row->findChild<QLabel *>(QStringLiteral("prepItemPrice"))->text();
    const QString reward = QStringLiteral("Chai (🎁 Free · loyalty reward)");
    EXPECT_EQ(shown, (QStringList{
                         "Paneer | Quantity: 2 / Half | 30 Mins | ₹240.0",
                         "Tea | Quantity: 1 /  | 10 Mins | ₹15.5",
                         reward + " | Quantity: 1 /  | " + OrderProgressRules::itemDuration(reward, nullptr) +
                             " | ₹0.0",
                         " | Quantity: 1 /  | 15 Mins | ₹0.0",
                     }));
    EXPECT_EQ(OrderProgressRules::itemDuration(QStringLiteral("Tea"), nullptr), QStringLiteral("25 Mins"))
        << "84 + 101 + 97 = 282, 282 mod 4 = 2";
    EXPECT_EQ(OrderProgressRules::itemDuration(QStringLiteral("Soup"), &visit->menuList.value()),
              OrderProgressRules::itemDuration(QStringLiteral("Soup"), nullptr))
        << "a dish without a preparation time falls back to its name";
    const QWidget *total = card->findChildren<QWidget *>(QStringLiteral("prepPriceRow")).last();
    EXPECT_EQ(total->accessibleDescription(), QStringLiteral("₹255.5"));
}

// The combined bill adds up the orders that are not cancelled, with one row per charge name above 0; the
// all-delivered card and the bottom button show once every such order is delivered, and lead to paying.
TEST_F(OrderProgressTest, CombinedBillAndAllDelivered)
{
    const auto charged = [](double sub, double gst, double grand) {
        return QStringLiteral(R"(,"charges":{"subTotal":%1,"appliedCharges":[{"name":"GST","amount":%2},
                              {"name":"Service","amount":0}],"grandTotal":%3})")
            .arg(sub)
            .arg(gst)
            .arg(grand)
            .toUtf8();
    };
    struct Case {
        const char *name;
        QList<OrderHistory> orders;
        QStringList bill;
        bool allDelivered;
    };
    const QList<Case> cases = {
        {"cancelled order left out",
         {orderOf("3", "delivered", charged(200, 10, 210)), orderOf("2", "cancelled", charged(999, 50, 1049)),
          orderOf("1", "ready", charged(100, 5, 105))},
         {"Sub Total | ₹300.00", "GST | ₹15.00", "Grand Total | ₹315.00"},
         false},
        {"delivered and cancelled",
         {orderOf("2", "delivered", charged(80, 4, 84)), orderOf("1", "cancelled")},
         {"Sub Total | ₹80.00", "GST | ₹4.00", "Grand Total | ₹84.00"},
         true},
        {"order without charges still counts",
         {orderOf("1", "delivered")},
         {"Sub Total | ₹0.00", "Grand Total | ₹0.00"},
         true},
        {"only cancelled", {orderOf("1", "cancelled", charged(80, 4, 84))}, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openScreen(c.orders);
        QStringList bill;
        if (QWidget *summary = WidgetTest::child(screen, QStringLiteral("prepChargesSummary")))
            for (const QWidget *row : summary->findChildren<QWidget *>(QStringLiteral("prepPriceRow")))
                bill << row->accessibleName() + QStringLiteral(" | ") + row->accessibleDescription();
        EXPECT_EQ(bill, c.bill);
        EXPECT_EQ(WidgetTest::child(screen, QStringLiteral("prepAllDelivered")) != nullptr, c.allDelivered);
        EXPECT_EQ(named(screen, QStringLiteral("prepBottomBar"))->isVisible(), c.allDelivered);
        delete screen;
    }

    Navigator::instance().addRoute({PageRoutes::userPayment, [] { return new QWidget; }, {}});
    openScreen({orderOf("1", "delivered")});
    QTest::mouseClick(named<QPushButton>(screen, QStringLiteral("prepBottomRequestBill")), Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::userPayment);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/user/request-assistance") == 1; }));
    const Json asked = Json::parse(
        server.requestsTo(QStringLiteral("/api/user/request-assistance")).first().body.toStdString());
    EXPECT_EQ(asked["reason"], "Bill Request");
}

// "Add More Items" and leaving the page make the next order join the first order's group (its parent
// order, else itself) and go back to the menu; a page without orders says so.
TEST_F(OrderProgressTest, AddMoreAndLeaving)
{
    auto &navigator = Navigator::instance();
    navigator.addRoute({QStringLiteral("/menu"), [] { return new QWidget; }, {}});
    navigator.addRoute({PageRoutes::orderProgress,
                        [this] {
                            return new PrepaarationDetails(*history, *Get::find<UserOrderController>(),
                                                           GuestWiring::guestReach());
                        },
                        {}});
    history->orders = {orderOf("2", "preparing", R"(,"parentOrderId":"o1")"), orderOf("1", "ready")};
    navigator.offAll(QStringLiteral("/menu"));
    navigator.to(PageRoutes::orderProgress);
    QTest::mouseClick(named<QPushButton>(navigator.currentPage(), QStringLiteral("prepAddMoreItemsButton")),
                      Qt::LeftButton);
    EXPECT_EQ(visit->parentOrderId.value(), QStringLiteral("o1"));
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/menu"));

    visit->parentOrderId = std::nullopt;
    history->orders = {orderOf("7", "delivered")};
    navigator.to(PageRoutes::orderProgress);
    navigator.back();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(visit->parentOrderId.value(), QStringLiteral("o7"));

    history->orders = QList<OrderHistory>{};
    openScreen({});
    EXPECT_EQ(named<QLabel>(screen, QStringLiteral("prepNoOrders"))->text(),
              QStringLiteral("No Orders Found"));
    EXPECT_EQ(WidgetTest::child(screen, QStringLiteral("prepAddMoreItems")), nullptr);
}

} // namespace
