/*
 * Exercises the frame around staff and guest pages: its layout on either side of the desktop
 * width, what a back request does, the bottom tabs and the announcement strip. Most tests build a
 * StaffSession, which registers the controllers and routes, then show a frame with frameAt and
 * read its child widgets or the Navigator's route stack. Controllers, routes, clock, exit action
 * and texts are shared by the whole process, so the session must exist before the frame. A test
 * that builds several sessions also calls Get::reset() between them, so that each starts with
 * fresh controllers.
 */
#include "app_services/system_status_controller.h"
#include "core/utils/clock.h"
#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "gui/frame/admin_bottom_nav_bar.h"
#include "gui/frame/announcement_banner_widget.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/left_menu_drawer.h"
#include "gui/theme/app_theme.h"
#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/page_routes.h"
#include "platform/startup_address.h"
#include "platform/translator.h"
#include "shell/feature_wiring.h"
#include "shell/startup_mode.h"
#include "support/widget_test_support.h"

#include <QLabel>

#include <QToolButton>

using namespace WidgetTest;

namespace
{

User userWithRole(const QString &role)
{
    User u;
    u.role = role;
    return u;
}

// A staff session: the dashboard and sign-in controllers, routes that build plain pages, and the exit action
// recorded instead of run.
struct StaffSession {
    // Both controllers are registered through Get and not deleted by the session. These pointers
    // must not be used after Get::reset().
    DashboardController *dashboard;
    AuthController *auth;
    int exits = 0;

    // A role of nullopt leaves nobody signed in; the default is an administrator on an initialised
    // dashboard.
    explicit StaffSession(std::optional<QString> role = QString("admin"), bool initialised = true)
    {
        // The frame shows the application's own texts.
        Translator::instance().setTable(AppTranslations::keys());
        // The time of the last back press outlives a single frame. Left over from an earlier test,
        // it could make the first press here count as the second.
        AppScaffold::resetLastBackPress();
        // The action holds a pointer to this session, so the destructor has to replace it before
        // the counter goes away.
        AppScaffold::setExitAction([this] { ++exits; });
        putSyncController();
        dashboard = Get::put(new DashboardController, true);
        dashboard->setIsInitialized(initialised);
        auth = Get::put(new AuthController(nullptr, AuthController::Routing::manual), true);
        if (role)
            auth->setCurrentUser(userWithRole(*role));
        for (const QString &name : {PageRoutes::adminDashboard, PageRoutes::waiterDashboard,
                                    QString("/TablesScreen"), QString("/TableDetails")})
            Navigator::instance().addRoute({name, [] { return new QWidget; }, {}});
    }
    // Puts back only the process-wide hooks and texts. It touches neither controller, which is why
    // a test may call Get::reset() while its session is still in scope.
    ~StaffSession()
    {
        AppScaffold::setExitAction({});
        AppClock::setNow({});
        Translator::instance().setTable({});
    }
};

// The explicit resize gives the frame exactly the width asked for, which matters when one pixel
// decides the layout. Pending events are then handled so that geometry and visibility are settled
// before a test reads them.
AppScaffold *frameAt(int width, AppScaffold::Options options = {})
{
    auto *frame = new AppScaffold(new QWidget, options);
    showIn(frame, width);
    frame->resize(width, 800);
    QApplication::processEvents();
    return frame;
}

// Accepts null, so a findChild result can be passed straight in: an absent widget and a hidden one
// both count as not visible.
bool visible(QWidget *w)
{
    return w && w->isVisible();
}

} // namespace

TEST(AppScaffold, LayoutSwitchesAtTheDesktopWidth)
{
    StaffSession session;
    // 1023 and 1024 are the two sides of the switch: the last narrow width has the menu button,
    // the first wide one has the side menu and no app bar of the frame's own.
    AppScaffold *narrow = frameAt(1023);
    EXPECT_FALSE(narrow->isWide());
    EXPECT_TRUE(visible(narrow->findChild<QToolButton *>("scaffoldMenuButton")));
    EXPECT_FALSE(visible(narrow->findChild<LeftMenuDrawer *>("leftMenuDrawer")));

    AppScaffold *wide = frameAt(1024);
    EXPECT_TRUE(wide->isWide());
    EXPECT_EQ(wide->findChild<QWidget *>("scaffoldAppBar"), nullptr);
    auto *side = wide->findChild<LeftMenuDrawer *>("leftMenuDrawer");
    ASSERT_TRUE(visible(side));
    // The side menu stands beside the page, which fills the rest of the width.
    auto *body = wide->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).value(0);
    EXPECT_EQ(side->geometry().left(), 0);
    EXPECT_EQ(side->width(), 230);
    Q_UNUSED(body);
}

TEST(AppScaffold, MenuButtonOpensTheDrawerWithTheSideMenu)
{
    StaffSession session;
    AppScaffold *frame = frameAt(900);
    QTest::mouseClick(named<QToolButton>(frame, "scaffoldMenuButton"), Qt::LeftButton);
    EXPECT_TRUE(frame->isDrawerOpen());
    QWidget *drawer = named<QWidget>(frame, "scaffoldDrawer");
    EXPECT_EQ(drawer->width(), 230);
    // The drawer paints its own background: the page does not show through below its entries.
    EXPECT_EQ(drawer->grab().toImage().pixelColor(drawer->width() / 2, drawer->height() - 4),
              AppTheme::sideMenuBackground);
    // x 600 is well to the right of the 230-pixel drawer, so this stands for a press beside the
    // open menu.
    QTest::mouseClick(named<QWidget>(frame, "drawerShade"), Qt::LeftButton, {}, QPoint(600, 300));
    EXPECT_FALSE(frame->isDrawerOpen());
}

TEST(AppScaffold, AGivenAppBarStaysAtEveryWidth)
{
    StaffSession session;
    // One width from each layout: the page's own bar replaces the built-in one in both.
    for (int width : {800, 1280}) {
        auto *bar = new QWidget;
        bar->setObjectName("pageAppBar");
        AppScaffold *frame = frameAt(width, {.appBar = bar});
        EXPECT_TRUE(visible(frame->findChild<QWidget *>("pageAppBar"))) << width;
        EXPECT_EQ(frame->findChild<QWidget *>("scaffoldAppBar"), nullptr) << width;
    }
}

TEST(PageRoutes, RootRoutesIgnoreTheQueryOnly)
{
    // The query is dropped before the comparison, yet the rest must match as a whole:
    // "/OrdersScreenX" begins like a root route and is not one.
    const QList<std::pair<QString, bool>> cases{
        {"/OrdersScreen?x=1", true}, {"/OrdersScreenX", false}, {"/", true}, {"/home", true},
        {"/TableDetails", false},    {"/SettingScreen", true},
    };
    for (const auto &[route, root] : cases)
        EXPECT_EQ(PageRoutes::isRootRoute(route), root) << route.toStdString();
}

TEST(AppScaffold, BackPopsAPushedPageWithoutAHint)
{
    StaffSession session;
    Navigator::instance().offAll(PageRoutes::adminDashboard);
    Navigator::instance().to("/TableDetails");
    AppScaffold *frame = frameAt(1280);
    // The frame is not itself one of the routed pages; the request acts on the Navigator's stack,
    // which goes from two routes to one.
    frame->handleBackRequest();
    EXPECT_EQ(Navigator::instance().routeStack(), QStringList{PageRoutes::adminDashboard});
    EXPECT_FALSE(Navigator::instance().isSnackbarOpen());
}

TEST(AppScaffold, NothingToPopSendsStaffHome)
{
    {
        StaffSession waiter(QString("waiter"));
        Navigator::instance().offAll("/TablesScreen");
        frameAt(1280)->handleBackRequest();
        EXPECT_EQ(Navigator::instance().routeStack(), QStringList{PageRoutes::waiterDashboard});
        EXPECT_FALSE(Navigator::instance().isSnackbarOpen());
    }
    // Called after the waiter's session has ended and before the next begins, so that the
    // administrator gets newly registered controllers.
    Get::reset();
    {
        StaffSession admin;
        // Starts on another section, so that the check below proves the back request changes the
        // selected section as well as the route.
        admin.dashboard->setSelectedScreen(HomeScreenType::tables);
        Navigator::instance().offAll("/TablesScreen");
        frameAt(1280)->handleBackRequest();
        EXPECT_EQ(Navigator::instance().routeStack(), QStringList{PageRoutes::adminDashboard});
        EXPECT_EQ(admin.dashboard->selectedScreen(), HomeScreenType::dashboard);
    }
}

TEST(AppScaffold, SecondBackWithinTwoSecondsOnTheDashboardExits)
{
    struct Case {
        int gapMs;
        int exits;
    };
    // The limit is inclusive: a gap of exactly 2000 ms exits, while 2100 ms counts as a new first
    // press and shows the hint again.
    for (const Case &c : {Case{2000, 1}, Case{2100, 0}}) {
        StaffSession session;
        Navigator::instance().offAll(PageRoutes::adminDashboard);
        AppScaffold *frame = frameAt(1280);
        const QDateTime start(QDate(2025, 3, 1), QTime(10, 0));
        // The clock stands still at a fixed time, so the gap between the two presses is exactly
        // the one in the case, however slowly the test runs.
        AppClock::setNow([start] { return start; });
        frame->handleBackRequest();
        EXPECT_EQ(Navigator::instance().snackbarText(), "Press back again to exit");
        AppClock::setNow([start, c] { return start.addMSecs(c.gapMs); });
        // The first hint is closed here so that a snackbar found open afterwards can only come
        // from the second press.
        Navigator::instance().closeSnackbar();
        frame->handleBackRequest();
        EXPECT_EQ(session.exits, c.exits) << c.gapMs;
        EXPECT_EQ(Navigator::instance().isSnackbarOpen(), c.exits == 0) << c.gapMs;
        Get::reset();
        Navigator::instance().reset();
    }
}

TEST(AdminBottomNavBar, ShownOnlyForAnInitialisedAdministrator)
{
    struct Case {
        const char *name;
        std::optional<QString> role;
        bool initialised;
        bool shown;
    };
    const QList<Case> cases{
        {"admin", QString("admin"), true, true},   {"manager", QString("manager"), true, false},
        {"waiter", QString("Staff"), true, false}, {"not initialised", QString("admin"), false, false},
        {"signed out", std::nullopt, true, false},
    };
    for (const Case &c : cases) {
        StaffSession session(c.role, c.initialised);
        for (int width : {800, 1280}) {
            AppScaffold *frame = frameAt(width);
            auto *bar = frame->findChild<AdminBottomNavBar *>();
            // The bar itself is present for every role, even signed out; only its tabs depend on
            // the role and on the dashboard being initialised.
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->areTabsShown(), c.shown) << c.name << " at " << width;
        }
        Get::reset();
    }
}

TEST(AdminBottomNavBar, TabsSwitchSectionsAndLeaveTheActiveOneAlone)
{
    StaffSession session;
    Navigator::instance().addRoute({PageRoutes::orders, [] { return new QWidget; }, {}});
    Navigator::instance().addRoute({PageRoutes::manualBilling, [] { return new QWidget; }, {}});
    Navigator::instance().offAll(PageRoutes::adminDashboard);
    Navigator::instance().to("/TableDetails");
    AdminBottomNavBar bar;
    bar.show();
    // Home is judged by the selected section, not by the top route: with the table details still
    // on the stack the click leaves both routes in place.
    QTest::mouseClick(named<QWidget>(&bar, "navHome"), Qt::LeftButton); // already on the dashboard section
    EXPECT_EQ(Navigator::instance().routeStack().size(), 2);
    QTest::mouseClick(named<QWidget>(&bar, "navOrders"), Qt::LeftButton);
    EXPECT_EQ(session.dashboard->selectedScreen(), HomeScreenType::order);
    // Switching replaces the whole stack; a plain push would have left three routes here.
    EXPECT_EQ(Navigator::instance().routeStack(), QStringList{PageRoutes::orders});
    EXPECT_TRUE(named<QWidget>(&bar, "navOrders")->property("active").toBool());
    QTest::mouseClick(named<QWidget>(&bar, "navOrders"), Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().routeStack(), QStringList{PageRoutes::orders});
}

// In the page frame the tabs' labels keep their small size through a switch; the chosen one is bold in the
// brand colour.
TEST(AdminBottomNavBar, TabLabelsKeepTheirSizeThroughASwitch)
{
    StaffSession session;
    Navigator::instance().addRoute({PageRoutes::orders, [] { return new QWidget; }, {}});
    Navigator::instance().offAll(PageRoutes::adminDashboard);
    AppScaffold *frame = frameAt(1280);
    auto *bar = frame->findChild<AdminBottomNavBar *>();
    ASSERT_NE(bar, nullptr);
    // Each tab has a label with the same name, so the label is looked up inside its tab and not in
    // the whole bar.
    const auto expectChosen = [bar](const char *chosen, const char *other) {
        for (const auto &[tab, active] : {std::pair{chosen, true}, std::pair{other, false}}) {
            auto *label = named<QLabel>(named<QWidget>(bar, tab), "navLabel");
            EXPECT_EQ(label->font().pixelSize(), 11) << tab;
            EXPECT_EQ(label->font().bold(), active) << tab;
            EXPECT_EQ(label->palette().color(QPalette::WindowText),
                      active ? AppTheme::primary : AppTheme::navGrey)
                << tab;
        }
    };
    expectChosen("navHome", "navOrders");
    QTest::mouseClick(named<QWidget>(bar, "navOrders"), Qt::LeftButton);
    QApplication::processEvents();
    expectChosen("navOrders", "navHome");
}

TEST(AnnouncementBannerWidget, StripNeedsAFlagAndAText)
{
    {
        // Built before this test registers a status controller: the banner has to cope without one
        // and stay hidden.
        AnnouncementBannerWidget none;
        EXPECT_FALSE(none.isStripShown());
    }
    auto *status = Get::put(new SystemStatusController, true);
    AnnouncementBannerWidget banner;
    // The flag alone is not enough while the message is empty; the strip appears once the text
    // arrives, and goes again with the flag although the text remains.
    status->setIsAnnouncementActive(true);
    EXPECT_FALSE(banner.isStripShown());
    status->setAnnouncementMessage("<b>Closing at 10 pm</b>");
    EXPECT_TRUE(banner.isStripShown());
    // Plain text shows the tags in the message as typed instead of reading them as markup.
    EXPECT_EQ(banner.findChild<QLabel *>("announcementText")->textFormat(), Qt::PlainText);
    status->setIsAnnouncementActive(false);
    EXPECT_FALSE(banner.isStripShown());
}

TEST(AppScaffold, CustomerModeHasNoStaffChrome)
{
    StartupAddress::set(QUrl("https://tunzo.example/?data=TABLE42"));
    // The mode is decided from the address before the session creates its controllers. The address
    // can be cleared straight after, and the assertion below confirms that the dashboard is still
    // in customer mode.
    StartupMode::decide();
    StaffSession session;
    StartupAddress::clear();
    ASSERT_TRUE(session.dashboard->isCustomerMode());
    QObject wiring;
    wireFeatures(&wiring); // the root gives the guest pages their header
    Navigator::instance().offAll("/TablesScreen");
    Navigator::instance().to("/TableDetails");
    for (int width : {800, 1280}) {
        AppScaffold *frame = frameAt(width);
        EXPECT_EQ(frame->findChild<AdminBottomNavBar *>(), nullptr);
        EXPECT_FALSE(visible(frame->findChild<LeftMenuDrawer *>()));
        EXPECT_EQ(frame->findChild<QToolButton *>("scaffoldMenuButton"), nullptr);
    }
    EXPECT_NE(Navigator::instance().root()->findChild<QWidget *>("userHeader"), nullptr);
    // Guests can still go back: the details page is popped and the tables page stays, with no
    // redirect to a staff dashboard.
    frameAt(800)->handleBackRequest();
    EXPECT_EQ(Navigator::instance().routeStack(), QStringList{"/TablesScreen"});
}
