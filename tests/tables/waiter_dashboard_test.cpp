// The staff shell: tabs and bodies by permissions and role, the controllers it registers, the permission
// refresh, and the double back that closes the application.

#include "tables_fixture.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/waiter/controller/waiter_dashboard_controller.h"
#include "features/waiter/view/waiter_dashboard_screen.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/drawer_menu_item.h"
#include "gui/frame/left_menu_drawer.h"
#include "gui/kit/glyph_button.h"
#include "gui/theme/app_theme.h"
#include "shell/app_routes.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>

namespace
{

// Builds a signed-in user from JSON. A null permissions pointer leaves the key out altogether,
// which differs from a record that denies something: a waiter without a record still gets Orders.
SessionState::User staff(const char *role, const char *permissions)
{
    Json json = {{"_id", "u1"}, {"username", "ravi"}, {"role", role}};
    if (permissions)
        json["permissions"] = Json::parse(permissions);
    return SessionState::User::fromJson(json);
}

// Tests the shell with a tables controller already registered, so a shell that grants the tables
// module finds this one and does not start its own. A test that wants the shell to register it has
// to remove this one first.
class WaiterDashboard : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        makeController(); // the tables module's controller, without its start-up load
    }

    // Reads the tabs in the order they were added and marks the checked one with a star, as in
    // "Orders*". A missing strip and a hidden one both give an empty list.
    QStringList tabLabels(const WaiterDashboardScreen &screen)
    {
        QStringList labels;
        auto *strip = screen.findChild<QScrollArea *>(QStringLiteral("staffTabStrip"));
        // Visibility is asked relative to the screen, so the answer does not depend on whether the
        // screen itself is being shown.
        if (!strip || !strip->isVisibleTo(&screen))
            return labels;
        for (auto *tab : strip->widget()->findChildren<QToolButton *>())
            labels << tab->text() + (tab->isChecked() ? QStringLiteral("*") : QString());
        return labels;
    }

    // The shell on a controller registered for it, as its route opens it. The controller goes first, as
    // when the route leaves before the screen is deleted.
    struct OpenShell {
        WaiterDashboardScreen screen{*Get::put(new WaiterDashboardController)};
        // A destructor's body runs before the members are destroyed, so the controller is removed
        // while the screen still exists.
        ~OpenShell() { Get::remove<WaiterDashboardController>(); }
    };

    // Names the body by its text if it is a plain label, as with "Unauthorized role", and
    // otherwise by its object name.
    QString bodyName(const WaiterDashboardScreen &screen)
    {
        if (auto *label = qobject_cast<QLabel *>(screen.body()))
            return label->text();
        return screen.body()->objectName();
    }
};

// Orders is granted unless the record says false, while the other modules need a true. When Orders
// is withheld, the body shows the first granted module although no tab is starred yet. An admin
// gets tabs but no module, because the role itself is refused here.
TEST_F(WaiterDashboard, TabsAndBodyFollowRoleAndPermissions)
{
    const struct {
        const char *name;
        const char *role;
        const char *permissions;
        QStringList tabs;
        const char *body;
    } cases[] = {
        {"waiter without permission record", "waiter", nullptr, {"Orders*"}, "adminOrdersScreen"},
        {"manager with tables and billing",
         "manager",
         R"({"manageOrders":false,"manageTables":true,"posBilling":true})",
         {"Tables", "POS Billing"},
         "tablesDesktop"},
        {"staff counts as waiter",
         "staff",
         R"({"manageOrders":false,"manageMenu":true})",
         {"Menu Stock"},
         "adminMenuDesktop"},
        {"admin", "admin", R"({"manageTables":true})", {"Orders*", "Tables"}, "Unauthorized role"},
        {"nothing granted", "waiter", R"({"manageOrders":false})", {}, "No Permissions Assigned"},
    };
    for (const auto &c : cases) {
        SessionState::instance().setCurrentUser(staff(c.role, c.permissions));
        // Each case gets a new shell, built after the user was set and destroyed at the end of the
        // pass, so no tab choice carries over to the next case.
        OpenShell shell;
        WaiterDashboardScreen &screen = shell.screen;
        WidgetTest::showIn(&screen, 1200);
        EXPECT_EQ(tabLabels(screen), c.tabs) << c.name;
        const QString body = bodyName(screen);
        // Here the body is a container with a label inside, so bodyName() does not return the
        // text. The case just checks that such a label exists.
        if (QString::fromLatin1(c.body) == "No Permissions Assigned") {
            EXPECT_NE(screen.body()->findChild<QLabel *>(), nullptr) << c.name;
        } else {
            EXPECT_EQ(body, QString::fromLatin1(c.body)) << c.name;
        }
    }
}

TEST_F(WaiterDashboard, TappingATabShowsItsModuleAndNarrowWindowsGetTheMobilePage)
{
    SessionState::instance().setCurrentUser(
        staff("manager", R"({"manageOrders":false,"manageTables":true,"posBilling":true})"));
    // One pixel below the breakpoint, so the tables module must open its mobile page.
    WidgetTest::windowOfWidth(1023);
    OpenShell shell;
    WaiterDashboardScreen &screen = shell.screen;
    WidgetTest::showIn(&screen, 1023);
    EXPECT_EQ(bodyName(screen), "tablesMobile");
    // Tab numbers belong to the modules, not to places in the strip: POS Billing is the second tab
    // shown but keeps number 3.
    screen.findChild<QToolButton *>(QStringLiteral("staffTab3"))->click();
    EXPECT_EQ(screen.controller()->selectedTab.value(), 3);
    EXPECT_EQ(tabLabels(screen), (QStringList{"Tables", "POS Billing*"}));
    EXPECT_EQ(bodyName(screen), "manualBillingTableScreen");
}

// A screen reader toggles a tab instead of clicking it: the toggled tab is shown and is the only one checked,
// and toggling the shown tab leaves it shown.
TEST_F(WaiterDashboard, AReadersToggleOfATabShowsItAndOneTabStaysChecked)
{
    SessionState::instance().setCurrentUser(
        staff("manager", R"({"manageOrders":false,"manageTables":true,"posBilling":true})"));
    OpenShell shell;
    WaiterDashboardScreen &screen = shell.screen;
    WidgetTest::showIn(&screen, 1200);
    // Runs the toggle action through the accessibility interface, the way a screen reader does,
    // and not through a mouse click. Events are then processed so that the shell has reacted
    // before anything is checked.
    const auto toggle = [&](const char *tab) {
        QAccessibleInterface *node =
            QAccessible::queryAccessibleInterface(WidgetTest::named<QToolButton>(&screen, tab));
        node->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QApplication::processEvents();
    };
    // The pattern takes just the numbered tabs, so other tool buttons of the screen can't slip
    // into the result. Listing the names shows both a second checked tab and a missing one.
    const auto checked = [&] {
        QStringList names;
        for (auto *tab :
             screen.findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^staffTab\\d+$"))))
            if (tab->isChecked())
                names << tab->objectName();
        return names;
    };
    toggle("staffTab3");
    EXPECT_EQ(screen.controller()->selectedTab.value(), 3);
    EXPECT_EQ(checked(), QStringList{"staffTab3"});
    // Toggling a checked button would normally uncheck it. The shown tab must stay checked, or the
    // strip would have no tab for the visible body.
    toggle("staffTab3");
    EXPECT_EQ(screen.controller()->selectedTab.value(), 3);
    EXPECT_EQ(checked(), QStringList{"staffTab3"});
    toggle("staffTab1");
    EXPECT_EQ(screen.controller()->selectedTab.value(), 1);
    EXPECT_EQ(checked(), QStringList{"staffTab1"});
}

// The shell opened again over itself (its route chosen while it shows): both routes share the controller, so
// the older one leaving keeps it for the newer screen; the last route to leave removes it.
TEST_F(WaiterDashboard, AShellOpenedOverItselfKeepsItsControllerUntilTheLastRouteLeaves)
{
    SessionState::instance().setCurrentUser(staff("manager", R"({"manageTables":true})"));
    // The navigator opens pages by route, so the routes have to be declared before the first
    // offAll().
    declareAppRoutes();
    Navigator &navigator = Navigator::instance();
    WidgetTest::windowOfWidth(1280)->show();
    navigator.offAll(PageRoutes::waiterDashboard);
    auto *older = qobject_cast<WaiterDashboardScreen *>(navigator.currentPage());
    ASSERT_NE(older, nullptr);
    // A QPointer becomes null when its object is destroyed, so the later checks can't match the
    // address of a deleted controller by accident.
    QPointer<WaiterDashboardController> controller = older->controller();
    ASSERT_EQ(Get::maybeFind<WaiterDashboardController>(), controller);

    navigator.offAll(PageRoutes::waiterDashboard); // the older route leaves after the newer one is built
    auto *newer = qobject_cast<WaiterDashboardScreen *>(navigator.currentPage());
    ASSERT_NE(newer, older);
    QApplication::processEvents();
    // Objects deleted with deleteLater() are not reliably gone after processEvents(), so the
    // deferred deletions are sent by hand. The older screen must really have been destroyed before
    // the controller is looked up again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Get::maybeFind<WaiterDashboardController>(), controller);
    EXPECT_EQ(newer->controller(), controller);
    // The new width lies below the breakpoint and makes the page lay itself out again. This
    // exercises the newer screen after the older one has gone.
    navigator.root()->resize(800, 700); // its page is laid out again for the width
    QApplication::processEvents();
    EXPECT_NE(newer->body(), nullptr);

    // Another page replaces the last shell, so nobody uses the controller any more and it must be
    // unregistered.
    navigator.offAll(PageRoutes::aboutTunzo);
    EXPECT_FALSE(Get::isRegistered<WaiterDashboardController>());
    // The navigator is shared by the whole process, so its pages are cleared for the next test.
    navigator.reset();
}

TEST_F(WaiterDashboard, RegistersTheControllersOfGrantedModulesOnce)
{
    // The controller from SetUp would hide whether the shell registers one itself, so it is
    // removed first.
    Get::remove<TablesController>(true);
    SessionState::instance().setCurrentUser(staff("waiter", R"({"manageTables":true,"posBilling":true})"));
    // The refresh does nothing, so the permissions set above stay as they are throughout the test.
    auto *shell =
        Get::put(new WaiterDashboardController({.refreshProfile = []() -> QCoro::Task<void> { co_return; }}));
    auto *tables = Get::maybeFind<TablesController>();
    auto *bill = Get::maybeFind<ManualBillController>();
    EXPECT_NE(tables, nullptr);
    EXPECT_NE(bill, nullptr);
    // The record does not mention orders, which counts as granted. The menu is not mentioned
    // either and gets no controller.
    EXPECT_NE(Get::maybeFind<AdminOrderController>(), nullptr);
    EXPECT_FALSE(Get::isRegistered<AppMenuController>());

    // A second run must keep the registered controllers. New ones would lose loaded data and leave
    // pages with pointers to the old ones, so the pointers are compared.
    shell->_initializePermittedControllers();
    EXPECT_EQ(Get::maybeFind<TablesController>(), tables);
    EXPECT_EQ(Get::maybeFind<ManualBillController>(), bill);
}

TEST_F(WaiterDashboard, ProfileRefreshGrantsModulesWithoutSigningInAgain)
{
    SessionState::instance().setCurrentUser(staff("waiter", nullptr));
    // Stands in for the profile request: it replaces the session's user with one who may also
    // manage the menu.
    auto refresh = []() -> QCoro::Task<void> {
        SessionState::instance().setCurrentUser(staff("waiter", R"({"manageMenu":true})"));
        co_return;
    };
    // This shell controller is not handed to Get, so the test owns it and deletes it at the end.
    auto *shell = new WaiterDashboardController({.refreshProfile = refresh});
    EXPECT_EQ(shell->grantedModules(), QList<StaffModule>{StaffModule::orders});
    await(shell->syncPermissionsAndProfile());
    // After the refresh the new module is granted and its controller is registered, without a new
    // shell or another sign-in.
    EXPECT_EQ(shell->grantedModules(), (QList<StaffModule>{StaffModule::orders, StaffModule::menuStock}));
    EXPECT_TRUE(Get::isRegistered<AppMenuController>());

    auto failing = []() -> QCoro::Task<void> {
        throw std::runtime_error("offline");
        // This statement is never reached, but it makes the lambda a coroutine. The exception is
        // therefore stored in the task and thrown when it is awaited, not at the call.
        co_return;
    };
    WaiterDashboardController unchanged({.refreshProfile = failing});
    await(unchanged.syncPermissionsAndProfile()); // swallowed
    // The failed refresh leaves the session's user alone, so the menu module granted by the first
    // refresh is still there.
    EXPECT_EQ(unchanged.grantedModules(), (QList<StaffModule>{StaffModule::orders, StaffModule::menuStock}));
    delete shell;
}

// Each press is measured against the one before it. The press at 2100 ms comes too late after the
// first and starts over, and the one at 4100 ms is exactly 2000 ms after that and still closes, so
// the limit itself counts as within.
TEST_F(WaiterDashboard, SecondBackWithinTwoSecondsCloses)
{
    int exits = 0;
    // The exit action is replaced by a counter, so the test process does not quit. It captures a
    // local variable and is therefore cleared at the end.
    AppScaffold::setExitAction([&] { ++exits; });
    SessionState::instance().setCurrentUser(staff("waiter", nullptr));
    OpenShell shell;
    WaiterDashboardScreen &screen = shell.screen;
    const QDateTime start(QDate(2026, 3, 1), QTime(10, 0));
    const struct {
        int afterMs;
        int exits;
    } presses[] = {{0, 0}, {2100, 0}, {4100, 1}};
    for (const auto &p : presses) {
        // The clock is fixed for a single press and released at the end of the pass, so the test
        // needs no real waiting.
        WidgetTest::FixedClock clock(start.addMSecs(p.afterMs));
        screen.handleBackRequest();
        EXPECT_EQ(exits, p.exits) << p.afterMs;
        if (!p.exits) {
            EXPECT_EQ(Navigator::instance().snackbarText(), "Press back again to exit");
        }
    }
    AppScaffold::setExitAction({});
}

// The menu button opens the side menu as a drawer along the window's left edge, its full height, at every
// width; a chosen entry, a tap beside it or back closes it. The side menu marks the module shown.
TEST_F(WaiterDashboard, TheMenuButtonOpensASideDrawerThatClosesOnceAnEntryIsChosen)
{
    SessionState::instance().setCurrentUser(
        staff("manager", R"({"manageOrders":false,"manageTables":true,"posBilling":true})"));
    // One width on each side of the breakpoint, because the drawer must behave the same in both
    // layouts.
    for (const int width : {1280, 800}) {
        SCOPED_TRACE(width);
        OpenShell shell;
        WaiterDashboardScreen &screen = shell.screen;
        WidgetTest::showIn(&screen, width, 700);
        // The first pass ends on POS Billing, so in the second pass this also shows that a new
        // shell selects its own first module again.
        EXPECT_EQ(SessionState::instance().selectedScreen(), HomeScreenType::tables);
        // Looks the drawer up after each click instead of keeping an old pointer, and repeats the
        // checks on its place and size every time it opens.
        const auto openDrawer = [&] {
            QTest::mouseClick(WidgetTest::named<QToolButton>(&screen, "staffMenuButton"), Qt::LeftButton);
            auto *drawer = WidgetTest::named<LeftMenuDrawer>(&screen, "staffDrawer");
            EXPECT_TRUE(drawer->isVisible());
            EXPECT_EQ(drawer->geometry(), QRect(0, 0, AppTheme::drawerWidth, 700));
            EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "a drawer, not a dialog";
            return drawer;
        };

        LeftMenuDrawer *drawer = openDrawer();
        EXPECT_TRUE(WidgetTest::named<DrawerMenuItem>(drawer, "drawerEntry_tables")->isSelected());
        EXPECT_FALSE(WidgetTest::named<DrawerMenuItem>(drawer, "drawerEntry_dashboard")->isSelected());
        QTest::mouseClick(WidgetTest::named<DrawerMenuItem>(drawer, "drawerEntry_settings"), Qt::LeftButton);
        EXPECT_FALSE(drawer->isVisible()) << "a chosen entry closes it";

        drawer = openDrawer();
        // The point is 20 pixels from the right edge, at 1260 or 780, and halfway down the 700
        // pixel height. It is well clear of the drawer at the left edge, so the shade receives the
        // click.
        QTest::mouseClick(WidgetTest::named<QWidget>(&screen, "drawerShade"), Qt::LeftButton, {},
                          QPoint(width - 20, 350));
        EXPECT_FALSE(drawer->isVisible()) << "a tap beside it closes it";

        drawer = openDrawer();
        QTest::keyClick(&screen, Qt::Key_Escape);
        EXPECT_FALSE(drawer->isVisible()) << "back closes it";
        // Had this press also counted as a back request of the shell, the "Press back again to
        // exit" message would be open now.
        EXPECT_FALSE(Navigator::instance().isSnackbarOpen()) << "and does nothing else";

        // Changing the tab must also change the selected screen in the session, which the entry
        // marked in the side menu has to match when the drawer opens next.
        QTest::mouseClick(WidgetTest::named<QToolButton>(&screen, "staffTab3"), Qt::LeftButton);
        EXPECT_EQ(SessionState::instance().selectedScreen(), HomeScreenType::pos);
        drawer = openDrawer();
        EXPECT_TRUE(WidgetTest::named<DrawerMenuItem>(drawer, "drawerEntry_pos")->isSelected());
    }
}

TEST_F(WaiterDashboard, TitleShowsRestaurantAndStaffMember)
{
    SessionState::instance().setCurrentUser(staff("waiter", nullptr));
    OpenShell shell;
    WaiterDashboardScreen &screen = shell.screen;
    WidgetTest::showIn(&screen, 1280);
    EXPECT_EQ(screen.findChild<QLabel *>(QStringLiteral("staffRestaurantName"))->text(), "TUNZO Restaurant");
    EXPECT_EQ(screen.findChild<QLabel *>(QStringLiteral("staffLine"))->text(), "Staff: ravi ()");
    // The bar's buttons show icons only: a screen reader reads them by name.
    const struct {
        const char *name;
        AppIcon icon;
        QString spoken;
    } buttons[] = {
        {"staffMenuButton", AppIcon::menu, QStringLiteral("Open Navigation Menu")},
        {"staffBellButton", AppIcon::bell, QStringLiteral("Notification Settings")},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        auto *button = WidgetTest::named<GlyphButton>(&screen, b.name);
        EXPECT_EQ(button->glyph(), b.icon);
        // The name is read through the accessibility interface, which is what a screen reader
        // receives, and not from a property of the button.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), b.spoken);
    }
}

} // namespace

// Narrowing the window: the shell asks for no more than a small screen whatever the restaurant is called,
// and the tables page, built for one layout, is built again for the other once the breakpoint is crossed.
TEST_F(WaiterDashboard, TheShellNarrowsWithTheWindowAndItsPageFollowsTheBreakpoint)
{
    // The name is far too long for a window of 600 pixels, so the title has to be shortened there.
    const QString name =
        QStringLiteral("The Grand Old Courtyard Kitchen and Rooftop Garden Restaurant of Chandni Chowk");
    SessionState::instance().setCurrentUser(
        staff("manager", R"({"manageOrders":false,"manageTables":true,"posBilling":true})"));
    SessionState::instance().setCurrentRestaurant(
        CommonRestaurant::fromJson(Json{{"name", name.toStdString()}}));
    OpenShell shell;
    WaiterDashboardScreen &screen = shell.screen;
    WidgetTest::showIn(&screen, 1280);
    EXPECT_EQ(bodyName(screen), "tablesDesktop");

    // Goes below the breakpoint and back up again, so the page has to be rebuilt in both
    // directions.
    for (const int width : {600, 1280}) {
        SCOPED_TRACE(width);
        // The window and the screen are both given the new width, and the events are processed
        // before any check, so the layout has settled by then.
        WidgetTest::windowOfWidth(width);
        screen.resize(width, 800);
        QApplication::processEvents();
        EXPECT_EQ(bodyName(screen), width < 1024 ? "tablesMobile" : "tablesDesktop");
        // Checked at both widths: if the long title raised the minimum width, the window could not
        // be made narrow again.
        EXPECT_LE(screen.minimumSizeHint().width(), 600);
        auto *title = WidgetTest::named<QLabel>(&screen, "staffRestaurantName");
        // The accessible name keeps the full restaurant name even when the visible text is cut.
        EXPECT_EQ(title->accessibleName(), name);
        // Measures the visible text in the label's own font. It must fit the label, so a long name
        // is shortened and not clipped at the edge.
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());
        if (width == 600) {
            // U+2026 is the ellipsis character that marks a shortened title. It is required at 600
            // alone, since the wide title may or may not need shortening.
            EXPECT_TRUE(title->text().endsWith(QChar(0x2026))) << title->text().toStdString();
        }
    }
}
