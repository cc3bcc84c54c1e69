// The guest routes hand their pages the visit their binding found or made: the visit stays while any of its
// pages is open, and the reach made with a visit keeps reaching that visit, never a later one.

#include "guest_visit_fixture.h"

#include "features/tunzo_user/view/my_cart_screen.h"
#include "features/tunzo_user/view/tunzo_home_screen.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "shell/app_routes.h"
#include "shell/guest_wiring.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace
{

const QString kElsewhere = QStringLiteral("/elsewhere");

class GuestRoutesTest : public GuestVisitFixture
{
protected:
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        for (const RouteDefinition &route : appRoutes())
            Navigator::instance().addRoute(route);
        Navigator::instance().addRoute({kElsewhere, [] { return new QWidget; }, {}});
        WidgetTest::windowOfWidth(800, 900)->show();
    }

    void TearDown() override
    {
        qunsetenv("TUNZO_API_BASE_URL");
        GuestVisitFixture::TearDown();
    }

    // Opens `route` in place of every page and returns the visit registered then.
    static QPointer<UserOrderController> openAlone(const QString &route)
    {
        Navigator::instance().offAll(route);
        return Get::maybeFind<UserOrderController>();
    }
};

TEST_F(GuestRoutesTest, TheVisitStaysWhileAnyOfItsPagesIsOpen)
{
    const QPointer<UserOrderController> visit = openAlone(PageRoutes::customerHome);
    ASSERT_NE(visit, nullptr);
    ASSERT_TRUE(qobject_cast<TunzoHomeScreen *>(Navigator::instance().currentPage()));

    // The cart takes the home's place: it shows the same visit, which stays with it.
    for (const QString &route :
         {PageRoutes::myCart, PageRoutes::searchMenu, PageRoutes::orderProgress, PageRoutes::fullMenu}) {
        SCOPED_TRACE(route.toStdString());
        EXPECT_EQ(openAlone(route), visit);
        QApplication::processEvents();
        EXPECT_FALSE(visit.isNull());
        EXPECT_EQ(Get::maybeFind<UserOrderController>(), visit);
    }

    // Once none of its pages is open, the visit goes.
    openAlone(kElsewhere);
    EXPECT_TRUE(waitUntil([&] { return visit.isNull(); }));
    EXPECT_FALSE(Get::isRegistered<UserOrderController>());
}

TEST_F(GuestRoutesTest, TheReachMadeWithAVisitKeepsReachingThatVisit)
{
    const QPointer<UserOrderController> first = openAlone(PageRoutes::customerHome);
    ASSERT_NE(first, nullptr);
    const GuestReach firstReach = GuestWiring::guestReach();
    firstReach.fillOrderForm(QStringLiteral("Ravi"), QStringLiteral("9000000001"));
    EXPECT_EQ(first->nameController.text(), QStringLiteral("Ravi"));
    EXPECT_EQ(first->mobileController.text(), QStringLiteral("9000000001"));

    // The table link opened again: a new visit. What a page of the first one fills in reaches no other.
    openAlone(kElsewhere);
    ASSERT_TRUE(waitUntil([&] { return first.isNull(); }));
    const QPointer<UserOrderController> second = openAlone(PageRoutes::customerHome);
    ASSERT_NE(second, nullptr);
    firstReach.fillOrderForm(QStringLiteral("Meera"), QStringLiteral("9000000002"));
    EXPECT_NE(second->nameController.text(), QStringLiteral("Meera"));
    EXPECT_NE(second->mobileController.text(), QStringLiteral("9000000002"));

    GuestWiring::guestReach().fillOrderForm(QStringLiteral("Meera"), QStringLiteral("9000000002"));
    EXPECT_EQ(second->nameController.text(), QStringLiteral("Meera"));
    EXPECT_EQ(second->mobileController.text(), QStringLiteral("9000000002"));
}

} // namespace
