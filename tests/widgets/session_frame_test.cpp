// The page frame, the staff header and the bottom bar read the session state alone: no sign-in, dashboard
// or other feature controller is registered in these tests.

#include "gui/frame/admin_bottom_nav_bar.h"
#include "gui/frame/app_scaffold.h"
#include "localization/app_translations.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "session/session_state.h"
#include "support/admin_session.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QToolButton>

using namespace WidgetTest;

namespace
{

// The section titles come from the application's translation table.
struct TranslatedTitles {
    // The translator is shared by the whole program, so the destructor empties the table again and
    // other tests do not see these titles. A test must keep this object alive while it compares
    // titles.
    TranslatedTitles() { Translator::instance().setTable(AppTranslations::keys()); }
    ~TranslatedTitles() { Translator::instance().setTable({}); }
};

AppScaffold *sessionFrameAt(int width)
{
    auto *frame = new AppScaffold(new QWidget);
    showIn(frame, width);
    return frame;
}

} // namespace

// The frame is built once and the session is then changed twice, so each later check passes only
// if the existing widgets react to the change.
TEST(SessionStateInTheFrame, StaffChromeFollowsTheSessionLive)
{
    const TranslatedTitles titles;
    SessionState &session = signInAdminSession(HomeScreenType::order);
    // The route is registered before navigating to it, and both come before the frame is built, so
    // the frame starts on the orders page.
    Navigator::instance().addRoute({PageRoutes::orders, [] { return new QWidget; }, {}});
    Navigator::instance().offAll(PageRoutes::orders);
    AppScaffold *frame = sessionFrameAt(800);

    auto *bar = frame->findChild<AdminBottomNavBar *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->areTabsShown());
    EXPECT_TRUE(named<QWidget>(bar, "navOrders")->property("active").toBool());
    auto *title = named<QLabel>(frame, "headerTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->toolTip(), "Orders");

    // No navigation happens here: the selected screen alone changes the title and moves the active
    // tab.
    session.setSelectedScreen(HomeScreenType::dashboard);
    EXPECT_EQ(title->toolTip(), "Dashboard");
    EXPECT_TRUE(named<QWidget>(bar, "navHome")->property("active").toBool());

    // Signing out hides the tabs of the same bar; the bar itself stays.
    session.setCurrentUser(std::nullopt);
    EXPECT_FALSE(bar->areTabsShown());
}

// The flag is set before the frame is built, and the bar is then not created at all, rather than
// hidden. The menu button remains.
TEST(SessionStateInTheFrame, NoAdminHomeMeansNoBottomBar)
{
    signInAdminSession(HomeScreenType::dashboard).setHasAdminHome(false);
    AppScaffold *frame = sessionFrameAt(800);
    EXPECT_EQ(frame->findChild<AdminBottomNavBar *>(), nullptr);
    EXPECT_NE(frame->findChild<QToolButton *>("scaffoldMenuButton"), nullptr);
}

TEST(SessionStateInTheFrame, CustomerModeShowsTheGuestHeaderOnly)
{
    // The builder is static and so shared by every scaffold, which is why the test clears it at
    // its end.
    AppScaffold::setGuestHeader([](QWidget *parent) {
        auto *header = new QWidget(parent);
        header->setObjectName(QStringLiteral("userHeader"));
        return header;
    });
    // Customer mode wins over the signed-in staff session, so neither the bottom bar nor the menu
    // button is created.
    signInAdminSession(HomeScreenType::dashboard).setCustomerMode(true);
    AppScaffold *frame = sessionFrameAt(800);
    EXPECT_TRUE(frame->isCustomerMode());
    EXPECT_EQ(frame->findChild<AdminBottomNavBar *>(), nullptr);
    EXPECT_EQ(frame->findChild<QToolButton *>("scaffoldMenuButton"), nullptr);
    EXPECT_NE(frame->findChild<QWidget *>("userHeader"), nullptr);
    AppScaffold::setGuestHeader({});
}
