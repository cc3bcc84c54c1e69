// The side menu: its entries by role, permissions and customer mode, the marked section, choosing an entry
// (also one whose feature controller is not registered), the narrow drawer closing first, and the sign-out
// confirmation.

#include "gui/frame/app_bar_profile_icon.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/drawer_menu_item.h"
#include "gui/frame/left_menu_drawer.h"
#include "gui/frame/staff_sections.h"
#include "gui/kit/confirmation_dialog.h"
#include "localization/app_translations.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/network/session_hooks.h"
#include "session/session_state.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>

using namespace WidgetTest;

namespace
{

// Drives the side menu with real clicks and checks its entries, its marked section, its navigation
// and its sign-out question. The menu takes its state from the SessionState and Navigator
// singletons, so a test sets the account and mode there before it creates a drawer. rows() and
// labels() reduce a drawer to what the user would see, in order. Choosing an entry changes the
// section and the page stack, while Logout opens a dialog whose answer decides whether the
// sign-out hook runs.
const QStringList kFullList{"Dashboard", "POS Billing", "Orders",    "Tables",
                            "Menu",      "Inventory",   "Analytics", "Settings"};

void signIn(const char *role, std::optional<UserPermissions> permissions = std::nullopt)
{
    SessionState::User user;
    user.role = QString::fromLatin1(role);
    user.permissions = permissions;
    SessionState::instance().setCurrentUser(user);
}

// findChildren() follows the object tree and includes hidden rows, so the hidden ones are dropped
// and the rest sorted by position to match the menu as seen.
QList<DrawerMenuItem *> rows(const QWidget *drawer)
{
    QList<DrawerMenuItem *> shown;
    for (DrawerMenuItem *row : drawer->findChildren<DrawerMenuItem *>())
        if (!row->isHidden())
            shown << row;
    // y() is relative to the parent widget, so this order is right only while the rows share one
    // parent.
    std::sort(shown.begin(), shown.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
    return shown;
}

QStringList labels(const QWidget *drawer)
{
    QStringList texts;
    for (DrawerMenuItem *row : rows(drawer))
        texts << row->text();
    return texts;
}

class LeftMenuDrawerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The side menu shows the application's own texts.
        Translator::instance().setTable(AppTranslations::keys());
        SessionState::instance().setHasAdminHome(true);
        // Plain widgets stand in for the real pages: the navigation can be checked without
        // building a page or the controllers it would need. The factory makes a new widget on each
        // visit.
        for (const QString &route : {PageRoutes::adminDashboard, PageRoutes::orders,
                                     PageRoutes::manualBilling, PageRoutes::analytics, PageRoutes::tables})
            Navigator::instance().addRoute({route, [] { return new QWidget; }, {}});
        // Each test starts with the admin dashboard as the only page on the stack.
        Navigator::instance().offAll(PageRoutes::adminDashboard);
    }

    void TearDown() override
    {
        // The hook installed by the logout test refers to a counter local to that test, so it must
        // be removed before anything can call it again.
        SessionHooks::setSignOut({});
        Translator::instance().setTable({});
    }

    // The caller deletes the drawer; one left standing would go on following the session while the
    // next is checked.
    LeftMenuDrawer *shownDrawer(int width = 1280)
    {
        auto *drawer = new LeftMenuDrawer;
        showIn(drawer, width);
        return drawer;
    }
};

TEST_F(LeftMenuDrawerTest, EntriesFollowTheRoleAndThePermissions)
{
    // Only the entries for the granted rights appear. manageOrders is untouched here and Orders is
    // still expected, so that right is granted by default.
    UserPermissions counterAndTables;
    counterAndTables.posBilling = true;
    counterAndTables.manageTables = true;
    counterAndTables.manageMenu = false; // manageOrders left at its default
    UserPermissions noOrders;
    noOrders.manageOrders = false;
    struct Case {
        const char *name;
        const char *role; // none: nobody signed in
        std::optional<UserPermissions> permissions;
        bool customerMode;
        QStringList entries;
    };
    // Permissions matter for the waiter alone; admin and manager get the full list without any.
    // Customer mode outranks the account, so even an admin is left with Logout.
    const Case cases[] = {
        {"admin", "admin", std::nullopt, false, kFullList},
        {"manager", "manager", std::nullopt, false, kFullList},
        {"waiter with counter and tables",
         "waiter",
         counterAndTables,
         false,
         {"POS Billing", "Orders", "Tables", "Logout"}},
        {"waiter without orders", "waiter", noOrders, false, {"Logout"}},
        {"waiter without permissions", "waiter", std::nullopt, false, {"Orders", "Logout"}},
        {"customer mode", nullptr, std::nullopt, true, {"Logout"}},
        {"customer mode with an admin signed in", "admin", std::nullopt, true, {"Logout"}},
        {"nobody signed in", nullptr, std::nullopt, false, {"Logout"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Signs out first, as the cases without a role would otherwise keep the account of the
        // case before.
        SessionState::instance().setCurrentUser(std::nullopt);
        if (c.role)
            signIn(c.role, c.permissions);
        SessionState::instance().setCustomerMode(c.customerMode);
        auto *drawer = shownDrawer();
        EXPECT_EQ(labels(drawer), c.entries);
        delete drawer;
    }
}

TEST_F(LeftMenuDrawerTest, TheCurrentSectionIsMarkedAndFollowed)
{
    signIn("admin");
    SessionState::instance().setSelectedScreen(HomeScreenType::order);
    auto *drawer = shownDrawer();
    EXPECT_TRUE(named<DrawerMenuItem>(drawer, "drawerEntry_order")->isSelected());

    // The categories section has no entry: nothing is marked.
    SessionState::instance().setSelectedScreen(HomeScreenType::categories);
    // The drawer was created before the section changed, so it gets a turn of the event loop to
    // follow the change.
    QApplication::processEvents();
    for (DrawerMenuItem *row : rows(drawer))
        EXPECT_FALSE(row->isSelected()) << row->text().toStdString();
}

TEST_F(LeftMenuDrawerTest, AnEntrySetsTheSectionAndReplacesThePages)
{
    signIn("admin");
    // Puts a second page on the stack, so that the first case can tell replacing all pages from
    // adding one.
    Navigator::instance().to(PageRoutes::tables);
    QStringList announced;
    // Ends the connection when the test returns. SessionState outlives the test, and the lambda
    // writes to the local list; being declared after that list, this object is destroyed before
    // it.
    QObject context;
    QObject::connect(&SessionState::instance(), &SessionState::sectionChosen, &context,
                     [&](HomeScreenType s) { announced << HomeScreenTypeX::name(s); });
    struct Case {
        const char *entry;
        HomeScreenType section;
        QString route;
    };
    // No order board or counter controller is registered: their entries still open their pages.
    const Case cases[] = {
        {"drawerEntry_order", HomeScreenType::order, PageRoutes::orders},
        {"drawerEntry_pos", HomeScreenType::pos, PageRoutes::manualBilling},
        {"drawerEntry_analytics", HomeScreenType::analytics, PageRoutes::analytics},
        {"drawerEntry_analytics", HomeScreenType::analytics, PageRoutes::analytics}, // again: a fresh page
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        // Kept only to compare addresses; the page itself may be gone after the click and must not
        // be used.
        QWidget *before = Navigator::instance().currentPage();
        auto *drawer = shownDrawer();
        QTest::mouseClick(named<DrawerMenuItem>(drawer, c.entry), Qt::LeftButton);
        EXPECT_EQ(SessionState::instance().selectedScreen(), c.section);
        // The stack must hold just the chosen route: after the first case [dashboard, tables] has
        // become [orders].
        EXPECT_EQ(Navigator::instance().routeStack(), QStringList{c.route});
        // The repeated analytics case has the same route before and after, so only a different
        // widget shows that the page was really replaced.
        EXPECT_NE(Navigator::instance().currentPage(), before);
        delete drawer;
    }
    // Choosing analytics while it is already the current section must be announced again, hence
    // the entry appears twice.
    EXPECT_EQ(announced, (QStringList{"order", "pos", "analytics", "analytics"}));
}

TEST_F(LeftMenuDrawerTest, OnANarrowWindowTheDrawerClosesBeforeThePageIsReplaced)
{
    signIn("admin");
    putSyncController();
    auto *frame = new AppScaffold(new QWidget);
    // 900 pixels is narrow enough for the frame to offer its menu button and open the drawer on
    // request.
    showIn(frame, 900);
    QTest::mouseClick(named<QToolButton>(frame, "scaffoldMenuButton"), Qt::LeftButton);
    auto *drawer = named<LeftMenuDrawer>(frame, "scaffoldDrawer");
    // Records the route at the moment the drawer asks to close. If the page were replaced first,
    // this would hold the analytics route instead of the dashboard's.
    QString routeWhenClosed;
    QObject::connect(drawer, &LeftMenuDrawer::closeRequested, frame,
                     [&] { routeWhenClosed = Navigator::instance().currentRoute(); });
    QTest::mouseClick(named<DrawerMenuItem>(drawer, "drawerEntry_analytics"), Qt::LeftButton);
    EXPECT_EQ(routeWhenClosed, PageRoutes::adminDashboard);
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::analytics);
}

// The side menu's Logout and the account menu's ask the same question before signing out.
TEST_F(LeftMenuDrawerTest, LogoutAsksFirstAndSignsOutOnlyWhenConfirmed)
{
    signIn("waiter");
    int signOuts = 0;
    SessionHooks::setSignOut([&] { ++signOuts; });
    // Each place opens the question in its own way; the steps after that are shared, which proves
    // that both ask the same thing.
    const std::pair<const char *, std::function<void()>> places[] = {
        {"side menu",
         [this] {
             auto *drawer = shownDrawer();
             QTest::mouseClick(named<DrawerMenuItem>(drawer, "drawerEntry_logout"), Qt::LeftButton);
             // The drawer is deleted later from the event loop, so it still exists when
             // chooseLogout returns and the dialog is examined.
             drawer->deleteLater();
         }},
        {"account menu",
         [] {
             // This widget is destroyed as soon as the lambda returns, so the dialog has to stay
             // open and work without it.
             AppBarProfileIcon account;
             account.select(AppBarProfileIcon::logout);
         }},
    };
    // Adds up over both places: cancel and confirm in the side menu give 0 and 1, in the account
    // menu 1 and 2.
    int expectedSignOuts = 0;
    for (const auto &[place, chooseLogout] : places) {
        for (const char *button : {"confirmationCancel", "confirmationConfirm"}) {
            SCOPED_TRACE(std::string(place) + " " + button);
            chooseLogout();
            auto *dialog = Navigator::instance().topDialog();
            // Asserted and not just expected, because the following lines read the dialog's
            // content.
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(named<QLabel>(dialog->content(), "confirmationTitle")->text(),
                      QStringLiteral("Logout Account"));
            EXPECT_EQ(named<QLabel>(dialog->content(), "confirmationMessage")->text(),
                      QStringLiteral("Are you sure you want to log out?"));
            auto *choice = named<QPushButton>(dialog->content(), QString::fromLatin1(button));
            // Checked before the click, so a sign-out that ran together with the question would be
            // caught here.
            EXPECT_EQ(signOuts, expectedSignOuts) << "nothing before the answer";
            QTest::mouseClick(choice, Qt::LeftButton);
            // Gives the event loop time to close the dialog and pass the answer on to the code
            // that asked.
            QTest::qWait(20);
            EXPECT_FALSE(Navigator::instance().isDialogOpen());
            expectedSignOuts += QByteArray(button) == "confirmationConfirm" ? 1 : 0;
            EXPECT_EQ(signOuts, expectedSignOuts);
        }
    }
}

} // namespace
