// The menu opened again from the admin home's "Menu" card or the side menu's "Menu" entry, after the list was
// filtered to one category: it starts afresh, with the filters reset and page 1 loaded once without a
// category, so the grid under the "All" chip holds every item.

#include "menu/menu_fixture.h"
#include "support/widget_test_support.h"

#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/dashboard/view/admin_dashboard_screen.h"
#include "features/admin/dashboard/widgets/dashboard_metric_card.h"
#include "features/admin/menu/view/admin_menu_screen.h"
#include "features/admin/menu/widgets/menu_item_card.h"
#include "gui/kit/category_filter_chip.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "session/session_state.h"

#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

using WidgetTest::named;

namespace
{

// Drives the navigator with the dashboard and menu screens against the fixture's server and checks
// what is shown when the menu is entered a second time. SetUp stores three dishes, signs in an
// admin and registers both routes. openFilteredMenu then narrows the list to one dish by clicks in
// the filter panel, and the test comes back in through either entry. The controller is started
// once in SetUp and read on both passes, so a category chosen on the first visit has to be cleared
// by the second.
class MenuReopenedAfresh : public MenuFixture
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        storeMenu({menuItem("m1", "paneer tikka", "c1"), menuItem("m2", "Dal Fry", "c2"),
                   menuItem("m3", "Papad", "c2")});
        SessionState::User admin;
        admin.role = QStringLiteral("admin");
        SessionState::instance().setCurrentUser(admin);
        dashboard = Get::put(new DashboardController(client.get()), true);
        Navigator &navigator = Navigator::instance();
        navigator.addRoute({PageRoutes::adminDashboard, [] { return new AdminDashboardScreen; }, {}});
        navigator.addRoute({PageRoutes::adminMenu, [] { return new AdminMenuScreen; }, {}});
        startController();
        WidgetTest::windowOfWidth(1280);
        navigator.root()->show();
    }

    void TearDown() override
    {
        Navigator::instance().reset();
        // Runs the pending deleteLater calls now, so widgets waiting for them are gone before the
        // dashboard controller is removed and the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Get::remove<DashboardController>(true);
        SessionState::instance().setCurrentUser(std::nullopt);
        MenuFixture::TearDown();
    }

    // Takes turns between the event loop and the fixture's settle(), with a 50 ms wait in between,
    // so that work queued by the first round or started by a short timer is also done before the
    // page is read.
    void settleScreen()
    {
        QApplication::processEvents();
        settle();
        QApplication::processEvents();
        QTest::qWait(50);
        settle();
    }

    static QWidget *page() { return Navigator::instance().currentPage(); }

    static QStringList shownNames()
    {
        QStringList names;
        // isVisibleTo(page()) asks whether the card would show if the page did, so a card hidden
        // by itself or by a parent below the page is left out.
        for (MenuItemCard *card : page()->findChildren<MenuItemCard *>())
            if (card->isVisibleTo(page()))
                names << card->accessibleName();
        // Makes the result independent of the order of the cards. The sort is case-sensitive, so
        // "paneer tikka" comes after "Papad".
        names.sort();
        return names;
    }

    // The menu page on top, filtered to the "starters" category through its filter panel.
    void openFilteredMenu()
    {
        Navigator::instance().to(PageRoutes::adminMenu);
        settleScreen();
        ASSERT_EQ(shownNames().size(), 3);
        QTest::mouseClick(named<QPushButton>(page(), "menuFilterButton"), Qt::LeftButton);
        QApplication::processEvents();
        QPushButton *starters = nullptr;
        for (auto *option : page()->findChildren<QPushButton *>("menuFilterOption"))
            if (option->accessibleName() == QStringLiteral("Starters"))
                starters = option;
        ASSERT_NE(starters, nullptr);
        QTest::mouseClick(starters, Qt::LeftButton);
        settleScreen();
        ASSERT_EQ(shownNames(), QStringList{"paneer tikka"});
        ASSERT_EQ(controller->selectedCategories.value().size(), 1);
    }

    DashboardController *dashboard = nullptr;
};

TEST_F(MenuReopenedAfresh, TheHomesMenuCardAndTheSideMenuShowEveryItemUnderAll)
{
    const struct {
        const char *way;
        bool fromHome;
    } ways[] = {{"the home's Menu card", true}, {"the side menu's Menu entry", false}};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        // Puts the home back as the starting point, since the first pass ends on the menu page.
        Navigator::instance().offAll(PageRoutes::adminDashboard);
        QApplication::processEvents();
        openFilteredMenu();
        // The card sits on the home, so that way has to leave the menu first. The side menu's
        // entry is clicked while the filtered menu is still on top.
        if (way.fromHome) {
            Navigator::instance().back();
            QApplication::processEvents();
        }

        // Each load of the list, with whether a category was chosen when it ran.
        QList<bool> loadsWithCategory;
        // Ends the connection at the close of each pass. It is declared after loadsWithCategory,
        // so it is destroyed before the list the lambda writes to.
        QObject context;
        QObject::connect(controller, &AppMenuController::menuLoaded, &context,
                         [&] { loadsWithCategory << !controller->selectedCategories.value().isEmpty(); });
        // Taken before the tap, because opening the menu the first time has its own requests; only
        // the growth by one counts below.
        const qsizetype categoryRequests = server.requestsTo(QStringLiteral("/api/category")).size();
        QWidget *tapped = way.fromHome ? named<DashboardMetricCard>(page(), "metricCard_Menu")
                                       : named<QWidget>(page(), "drawerEntry_menu");
        ASSERT_NE(tapped, nullptr);
        QTest::mouseClick(tapped, Qt::LeftButton, {}, tapped->rect().center());
        ASSERT_TRUE(waitUntil([&] { return !loadsWithCategory.isEmpty(); }));
        // The wait above stops at the first load. Settling again gives a second, unwanted load the
        // time to appear in the list.
        settleScreen();

        EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::adminMenu);
        EXPECT_EQ(loadsWithCategory, QList<bool>{false}) << "one load of the list, without a category";
        EXPECT_EQ(shownNames(), (QStringList{"Dal Fry", "Papad", "paneer tikka"}));
        EXPECT_TRUE(controller->selectedCategories.value().isEmpty());
        auto *all = named<CategoryFilterChip>(page(), "menuAllChip");
        ASSERT_NE(all, nullptr);
        EXPECT_TRUE(all->isSelected());
        EXPECT_EQ(server.requestsTo(QStringLiteral("/api/category")).size(), categoryRequests + 1)
            << "the categories are loaded again too";
        EXPECT_EQ(dashboard->selectedScreen(), HomeScreenType::menu);
    }
}

} // namespace
