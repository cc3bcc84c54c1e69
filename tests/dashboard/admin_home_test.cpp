// The admin home: the card grid's widths, the order and inventory cards with their taps, and the sales row.

#include "dashboard_fixture.h"

#include "features/admin/dashboard/view/admin_dashboard_screen.h"
#include "features/admin/dashboard/view/dashboard_widget.h"
#include "features/admin/dashboard/widgets/dashboard_metric_card.h"
#include "features/admin/dashboard/widgets/metric_grid_layout.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"
#include "platform/page_routes.h"
#include "services/socket/admin_socket_service.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "shell/app_routes.h"
#include "support/widget_test_support.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using WidgetTest::named;

namespace
{

TEST(MetricGridLayout, ColumnsAndCardWidthFollowTheBody)
{
    struct Case {
        MetricSection section;
        bool desktop;
        double body;
        int columns;
        double width;
    };
    const Case cases[] = {
        {MetricSection::orders, true, 1050, 6, 158.33},   {MetricSection::inventory, true, 1050, 4, 243.5},
        {MetricSection::orders, false, 390, 3, 108.67},   {MetricSection::inventory, false, 390, 3, 108.67},
        {MetricSection::orders, true, 1000, 3, 312},      {MetricSection::orders, true, 800, 2, 374},
        {MetricSection::inventory, true, 1201, 5, 222.6}, {MetricSection::inventory, true, 900, 3, 278.67},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(MetricGridLayout::columns(c.section, c.desktop, c.body), c.columns);
        EXPECT_NEAR(MetricGridLayout::cardWidth(c.section, c.desktop, c.body), c.width, 0.01);
    }
}

class AdminHomeTest : public DashboardFixture
{
protected:
    void SetUp() override
    {
        DashboardFixture::SetUp();
        signInAs("admin");
        // Registered first, so the admin home's start (a token is stored) keeps this one.
        analytics = Get::put(new AnalyticsController(client.get()), true);
        dashboard = Get::put(new DashboardController(client.get()), true);
        Navigator::instance().addRoute(
            {PageRoutes::adminDashboard, [] { return new AdminDashboardScreen; }, {}});
        // The board's own route with its binding (which takes a status card's filter) and a stand-in page.
        for (RouteDefinition route : appRoutes())
            if (route.name == PageRoutes::orders) {
                route.page = [] { return new QWidget; };
                Navigator::instance().addRoute(route);
            }
        WidgetTest::windowOfWidth(1280);
        Navigator::instance().root()->show();
    }

    AdminDashboardScreen *openHome()
    {
        Navigator::instance().offAll(PageRoutes::adminDashboard);
        return qobject_cast<AdminDashboardScreen *>(Navigator::instance().currentPage());
    }

    QString card(QWidget *home, const char *title)
    {
        return named<DashboardMetricCard>(home, QStringLiteral("metricCard_") + QString::fromLatin1(title))
            ->value();
    }

    QString text(QWidget *home, const char *name)
    {
        return named<QLabel>(home, QString::fromLatin1(name))->text();
    }

    DashboardController *dashboard = nullptr;
    AnalyticsController *analytics = nullptr;
};

TEST_F(AdminHomeTest, CardsShowTheCountsAndTotalsAndZeroBeforeThey)
{
    answer(QStringLiteral("/api/orders/count"), R"({"counts":{"pending":2,"ready":3,"cancelled":1}})");
    answer(QStringLiteral("/api/restaurant/inventory/"), R"({"totalCategories":4,"totalTables":6})");
    AdminDashboardScreen *home = openHome();
    ASSERT_NE(home, nullptr);
    for (const char *title : {"Pending", "Ready", "Categories", "Menu", "Tables"})
        EXPECT_EQ(card(home, title), QStringLiteral("0")) << title;

    await(dashboard->fetchInventory());
    ASSERT_TRUE(waitUntil([&] { return card(home, "Ready") == QStringLiteral("3"); }));
    const QStringList shown{card(home, "Pending"),    card(home, "Preparing"), card(home, "Ready"),
                            card(home, "Delivered"),  card(home, "Completed"), card(home, "Cancelled"),
                            card(home, "Categories"), card(home, "Menu"),      card(home, "Tables")};
    EXPECT_EQ(shown, (QStringList{"2", "0", "3", "0", "0", "1", "4", "0", "6"}));
}

// A manager reaches the home from the side menu without the admin sign-in that reads the stock totals: the
// home reads them when it shows, once while a read is under way or once they are known.
TEST_F(AdminHomeTest, AHomeOpenedWithoutAnAdminSignInReadsTheStockTotalsOnce)
{
    // The home's controller as the program starts it, before anybody has signed in. The fixture's own home
    // read its totals with the stored token first.
    const QString totals = QStringLiteral("/api/restaurant/inventory/");
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(totals).isEmpty(); }));
    Get::remove<DashboardController>(true);
    await(StorageService().clearAccessToken());
    dashboard = Get::put(new DashboardController(client.get()), true);
    await(StorageService().setAccessToken(QStringLiteral("tok")));
    signInAs("manager");
    server.clearRequests();
    answer(totals, R"({"totalCategories":4,"totalTables":6})", 100);
    openHome();
    AdminDashboardScreen *home = openHome(); // shown again while the first read is under way
    ASSERT_TRUE(waitUntil([&] { return card(home, "Tables") == QStringLiteral("6"); }));
    EXPECT_EQ(card(home, "Categories"), QStringLiteral("4"));
    home = openHome();
    QTest::qWait(150);
    EXPECT_EQ(card(home, "Tables"), QStringLiteral("6"));
    EXPECT_EQ(requestsTo(totals).size(), 1);
}

TEST_F(AdminHomeTest, AStatusCardOpensTheBoardFilteredAndReloadedAboveTheHome)
{
    AdminDashboardScreen *home = openHome();
    answer(QStringLiteral("/api/orders"), R"({"success":true,"data":[]})");
    auto *board = Get::put(new AdminOrderController({.client = client.get(), .loadOnReady = false}), true);
    board->setSelectedStatus(OrderStatus::pending);
    board->setSearchQuery(QStringLiteral("dosa"));
    server.clearRequests();
    QTest::mouseClick(named<DashboardMetricCard>(home, "metricCard_Ready"), Qt::LeftButton);
    EXPECT_EQ(board->selectedStatus(), OrderStatus::ready);
    EXPECT_EQ(board->searchQuery(), QStringLiteral("dosa")); // the other filters stay
    EXPECT_EQ(dashboard->selectedScreen(), HomeScreenType::order);
    EXPECT_EQ(Navigator::instance().routeStack(),
              (QStringList{PageRoutes::adminDashboard, PageRoutes::orders}));

    // The board shows the chosen status at once: one load of the orders with it.
    ASSERT_TRUE(
        waitUntil([&] { return !requestsTo("/api/orders").isEmpty() && !board->isPageBusy.value(); }));
    const QList<CapturedRequest> loads = requestsTo("/api/orders");
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0].query.queryItemValue("status"), "ready");
    EXPECT_EQ(loads[0].query.queryItemValue("search"), "dosa");
}

// The home stays below the board, laid out for the wide window it was last shown on: the board still fits
// the window once it narrows, and the home fits it when it shows again.
TEST_F(AdminHomeTest, TheHomeBelowTheBoardNeverHoldsItAtTheWideWidth)
{
    AdminDashboardScreen *home = openHome();
    QTest::mouseClick(named<DashboardMetricCard>(home, "metricCard_Pending"), Qt::LeftButton);
    ASSERT_EQ(Navigator::instance().currentRoute(), PageRoutes::orders);
    QWidget *root = Navigator::instance().root();
    auto *frame = root->findChild<QScrollArea *>(QStringLiteral("pageScroll"));
    ASSERT_NE(frame, nullptr);
    for (const int width : {600, 1280, 600}) {
        SCOPED_TRACE(width);
        root->resize(width, 800);
        QTest::qWait(30);
        EXPECT_EQ(frame->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(Navigator::instance().currentPage()->width(), width);
    }
    Navigator::instance().back();
    QTest::qWait(30);
    EXPECT_EQ(frame->horizontalScrollBar()->maximum(), 0) << "the home shown again fits the narrow window";
}

TEST_F(AdminHomeTest, AStatusCardRegistersTheBoardWhenNoneIs)
{
    AdminDashboardScreen *home = openHome();
    QTest::mouseClick(named<DashboardMetricCard>(home, "metricCard_Cancelled"), Qt::LeftButton);
    ASSERT_TRUE(Get::isRegistered<AdminOrderController>());
    EXPECT_EQ(Get::find<AdminOrderController>()->selectedStatus(), OrderStatus::cancelled);
}

TEST_F(AdminHomeTest, TheMenuCardOpensTheMenuAfresh)
{
    Navigator::instance().addRoute({PageRoutes::adminMenu, [] { return new QWidget; }, {}});
    AdminDashboardScreen *home = openHome();
    QList<HomeScreenType> announced;
    QObject context;
    QObject::connect(&SessionState::instance(), &SessionState::sectionChosen, &context,
                     [&](HomeScreenType s) { announced << s; });
    QTest::mouseClick(named<DashboardMetricCard>(home, "metricCard_Menu"), Qt::LeftButton);
    EXPECT_EQ(announced, QList<HomeScreenType>{HomeScreenType::menu})
        << "the menu resets its search and filters";
    EXPECT_EQ(dashboard->selectedScreen(), HomeScreenType::menu);
    EXPECT_EQ(Navigator::instance().routeStack(),
              (QStringList{PageRoutes::adminDashboard, PageRoutes::adminMenu}));
}

// The section titles are looked up in the translation table, so they follow the language.
TEST_F(AdminHomeTest, SectionTitlesFollowTheLanguage)
{
    const struct {
        const char *language;
        const char *country;
        QString orders;
        QString inventory;
    } cases[] = {{"en", "US", QStringLiteral("Orders Management"), QStringLiteral("Inventory & Management")},
                 {"hi", "IN", QStringLiteral("ऑर्डर प्रबंधन"), QStringLiteral("इन्वेंटरी और प्रबंधन")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        Translator::instance().setLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        AdminDashboardScreen *home = openHome();
        QStringList titles;
        for (const QLabel *label : named<QWidget>(home, "dashboardContent")->findChildren<QLabel *>())
            titles << label->text();
        EXPECT_TRUE(titles.contains(c.orders)) << titles.join(u'|').toStdString();
        EXPECT_TRUE(titles.contains(c.inventory)) << titles.join(u'|').toStdString();
    }
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
}

TEST_F(AdminHomeTest, SalesRowShowsTodayAndTheFirstFiveBestSellers)
{
    Json items = Json::array();
    for (int i = 1; i <= 7; ++i)
        items.push_back({{"_id", "m" + std::to_string(i)},
                         {"itemName", "Dish " + std::to_string(i)},
                         {"totalQuantity", 10 - i},
                         {"totalRevenue", 1000 - i * 100}});
    const Json summary{
        {"totalRevenue", 1234.5},
        {"totalOrders", 7},
        {"avgOrderValue", 176.357},
        {"revenueBreakdown", {{"subTotal", 1100}, {"appliedCharges", 134.5}, {"discount", 20}}}};
    answer(QStringLiteral("/api/analytics/dashboard"),
           QByteArray::fromStdString(Json{{"data", {{"summary", summary}, {"topItems", items}}}}.dump()));
    GuardedZone::spawn(analytics->fetchDashboard());
    AdminDashboardScreen *home = openHome();
    ASSERT_TRUE(waitUntil([&] { return text(home, "salesTotalRevenue") == QStringLiteral("₹1234.50"); }));
    EXPECT_EQ(text(home, "salesTotalOrders"), QStringLiteral("7"));
    EXPECT_EQ(text(home, "salesAvgOrderValue"), QStringLiteral("₹176.36"));
    EXPECT_EQ(text(home, "salesSubTotal"), QStringLiteral("₹1100.00"));
    EXPECT_EQ(text(home, "salesAppliedCharges"), QStringLiteral("₹134.50"));
    EXPECT_EQ(text(home, "salesDiscount"), QStringLiteral("₹20.00"));

    ASSERT_TRUE(waitUntil([&] { return home->findChild<QWidget *>("topSellingRow1") != nullptr; }));
    QStringList badges;
    for (int row = 1; row <= 7; ++row)
        if (auto *found = home->findChild<QWidget *>(QStringLiteral("topSellingRow%1").arg(row)))
            badges << found->findChild<QLabel *>("topSellingBadge")->text();
    EXPECT_EQ(badges, (QStringList{"#1", "#2", "#3", "#4", "#5"}));
    // Gold, silver and bronze for the first three, the brand's colour after them.
    const QList<QRgb> fills{0xFFFFC107, 0xFFB0BEC5, 0xFFCD7F32, AppTheme::primary.rgba()};
    for (int row = 1; row <= fills.size(); ++row) {
        auto *badge = home->findChild<QWidget *>(QStringLiteral("topSellingRow%1").arg(row))
                          ->findChild<QLabel *>("topSellingBadge");
        const QImage image = badge->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 8, image.height() / 2).rgba(), fills[row - 1]) << row;
    }
    EXPECT_EQ(home->findChild<QWidget *>("topSellingRow1")->findChild<QLabel *>("topSellingRevenue")->text(),
              QStringLiteral("₹900"));
}

// The home's best sellers are today's, as its "Today's Overview" says: a range picked on the analytics page
// changes the analytics figures, never the home's.
TEST_F(AdminHomeTest, TheBestSellersAreTodaysWhateverRangeAnalyticsLastLoaded)
{
    const auto bestSeller = [](const char *dish, int sold) {
        const Json item{
            {"_id", "m1"}, {"itemName", dish}, {"totalQuantity", sold}, {"totalRevenue", sold * 100}};
        return QByteArray::fromStdString(Json{{"data", {{"topItems", Json::array({item})}}}}.dump());
    };
    const auto shownBestSeller = [](QWidget *home) {
        auto *row = home->findChild<QWidget *>("topSellingRow1");
        return row ? row->findChild<QLabel *>("topSellingName")->text() : QString();
    };
    answer(QStringLiteral("/api/analytics/dashboard"), bestSeller("Masala Dosa", 137));
    AdminDashboardScreen *home = openHome();
    ASSERT_TRUE(waitUntil([&] { return shownBestSeller(home) == QStringLiteral("Masala Dosa"); }))
        << shownBestSeller(home).toStdString();

    answer(QStringLiteral("/api/analytics/dashboard"), bestSeller("Cold Coffee", 6));
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_TRUE(analytics->updateDateRange({now.addDays(-14), now.addDays(-7)}));
    ASSERT_TRUE(waitUntil([this] {
        const auto period = analytics->dashboardData();
        return !analytics->isDashboardLoading() && period && period->data &&
               !period->data->topItems.isEmpty() && period->data->topItems.first().itemName == "Cold Coffee";
    }));
    QApplication::processEvents();
    EXPECT_EQ(shownBestSeller(home), QStringLiteral("Masala Dosa"));
}

TEST_F(AdminHomeTest, WithoutFiguresTheSalesRowShowsZerosAndNoSalesData)
{
    goOffline();
    AdminDashboardScreen *home = openHome();
    QApplication::processEvents();
    for (const char *name :
         {"salesTotalRevenue", "salesAvgOrderValue", "salesSubTotal", "salesAppliedCharges", "salesDiscount"})
        EXPECT_EQ(text(home, name), QStringLiteral("₹0.00")) << name;
    EXPECT_EQ(text(home, "salesTotalOrders"), QStringLiteral("0"));
    EXPECT_EQ(text(home, "topSellingEmpty"), QStringLiteral("No Sales Data"));
}

// A failed load of today's figures is said: with nothing held the figures and the best sellers read as
// unknown, and figures held from before stay beside the note; never zeros.
TEST_F(AdminHomeTest, AFailedLoadOfTodaysFiguresIsSaidNotShownAsZeros)
{
    server.reply("GET", QStringLiteral("/api/analytics/dashboard"), jsonReply(500, R"({"message":"down"})"));
    AdminDashboardScreen *home = openHome();
    await(analytics->fetchTodaySummary());
    ASSERT_TRUE(analytics->todaySummaryFailed());
    EXPECT_TRUE(named<QLabel>(home, "salesLoadFailed")->isVisible());
    for (const char *name : {"salesTotalRevenue", "salesTotalOrders", "salesAvgOrderValue", "salesSubTotal",
                             "salesAppliedCharges", "salesDiscount"})
        EXPECT_EQ(text(home, name), QStringLiteral("—")) << name;
    // The best sellers are unknown as well, not "No Sales Data".
    EXPECT_TRUE(named<QLabel>(home, "topSellingLoadFailed")->isVisible());
    EXPECT_EQ(home->findChild<QLabel *>("topSellingEmpty"), nullptr);

    answer(QStringLiteral("/api/analytics/dashboard"),
           QByteArray::fromStdString(
               Json{{"data", {{"summary", {{"totalRevenue", 1234.5}, {"totalOrders", 7}}}}}}.dump()));
    await(analytics->fetchTodaySummary());
    EXPECT_FALSE(named<QLabel>(home, "salesLoadFailed")->isVisible());
    EXPECT_FALSE(named<QLabel>(home, "topSellingLoadFailed")->isVisible());
    EXPECT_EQ(text(home, "salesTotalRevenue"), QStringLiteral("₹1234.50"));
    // A reader reads the amount itself; its caption is the row's description.
    QAccessibleInterface *revenue =
        QAccessible::queryAccessibleInterface(named<QLabel>(home, "salesTotalRevenue"));
    EXPECT_EQ(revenue->text(QAccessible::Name), QStringLiteral("₹1234.50"));
    EXPECT_EQ(revenue->text(QAccessible::Description), QStringLiteral("Total Revenue"));

    server.reply("GET", QStringLiteral("/api/analytics/dashboard"), jsonReply(500, R"({"message":"down"})"));
    await(analytics->fetchTodaySummary());
    EXPECT_TRUE(named<QLabel>(home, "salesLoadFailed")->isVisible());
    EXPECT_EQ(text(home, "salesTotalRevenue"), QStringLiteral("₹1234.50")) << "the figures held stay";
    EXPECT_EQ(text(home, "salesTotalOrders"), QStringLiteral("7"));
}

// Stock totals that cannot be read are said once: showing the home again and order events neither ask again
// nor say it again; the next section change and a reconnection each ask once more.
TEST_F(AdminHomeTest, TotalsThatCannotBeReadAreSaidOnceAndAskedAgainAfterASectionChangeOrReconnection)
{
    const QString totals = QStringLiteral("/api/restaurant/inventory/");
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(totals).isEmpty(); })); // the home's start
    QTest::qWait(50);
    auto *socket = Get::maybeFind<AdminSocketService>();
    ASSERT_NE(socket, nullptr);
    server.reply("GET", totals, jsonReply(500, R"({"message":"down"})"));
    await(db.clearAll()); // no copy of the totals either
    dashboard->setInventoryData(std::nullopt);
    server.clearRequests();
    const auto told = [&] { return int(feedback->errors.size()) + feedback->messages.size(); };
    const int before = told();

    openHome();
    ASSERT_TRUE(waitUntil([&] { return told() == before + 1; }));
    openHome();
    Q_EMIT socket->orderStatusUpdated(Json{{"orderId", "o-1"}});
    QTest::qWait(100);
    EXPECT_EQ(requestsTo(totals).size(), 1);
    EXPECT_EQ(told(), before + 1);

    dashboard->setSelectedScreen(HomeScreenType::order);
    dashboard->setSelectedScreen(HomeScreenType::dashboard);
    openHome();
    ASSERT_TRUE(waitUntil([&] { return requestsTo(totals).size() == 2 && told() == before + 2; }));

    Q_EMIT socket->connectionRestored();
    ASSERT_TRUE(waitUntil([&] { return requestsTo(totals).size() == 3 && told() == before + 3; }));
    QTest::qWait(50);
    EXPECT_EQ(requestsTo(totals).size(), 3);
}

// Today's figures and best sellers of the home reload with the counts when the connection is back: events
// sent meanwhile never arrived.
TEST_F(AdminHomeTest, AReconnectionRefreshesTheSalesRow)
{
    ASSERT_TRUE(waitUntil([&] { return Get::maybeFind<AdminSocketService>() != nullptr; }));
    // Analytics as an admin sign-in starts it: after the live events' service.
    Get::remove<AnalyticsController>(true);
    answer(QStringLiteral("/api/analytics/dashboard"), dashboardAnswer(100));
    analytics = Get::put(new AnalyticsController(client.get()), true);
    AdminDashboardScreen *home = openHome();
    ASSERT_TRUE(waitUntil([&] { return text(home, "salesTotalRevenue") == QStringLiteral("₹100.00"); }));

    answer(QStringLiteral("/api/analytics/dashboard"), dashboardAnswer(250));
    Q_EMIT Get::find<AdminSocketService>()->connectionRestored();
    EXPECT_TRUE(waitUntil([&] { return text(home, "salesTotalRevenue") == QStringLiteral("₹250.00"); }));
}

TEST_F(AdminHomeTest, SalesCardsStandSideBySideOnlyOnAWideDesktopBody)
{
    struct Case {
        int width;
        bool sideBySide;
    };
    for (const Case &c : {Case{1280, true}, Case{700, false}}) {
        SCOPED_TRACE(c.width);
        WidgetTest::windowOfWidth(c.width);
        AdminDashboardScreen *home = openHome();
        QApplication::processEvents();
        auto *top = named<QWidget>(home, "topSellingCard");
        auto *sales = named<QWidget>(home, "salesTrendCard");
        EXPECT_EQ(home->body()->salesSideBySide(), c.sideBySide);
        EXPECT_EQ(top->y() == sales->y(), c.sideBySide);
        EXPECT_LE(top->y(), sales->y()); // stacked, the best sellers come first
    }
}

} // namespace
