// The whole application, started the way the host starts it, from a table's link against the fake backend:
// the guest's first page opens without the staff side of the program.

#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/view/invalid_table_link_screen.h"
#include "features/tunzo_user/view/tunzo_home_screen.h"
#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/startup_address.h"
#include "services/socket/admin_socket_service.h"
#include "shell/app_startup.h"
#include "support/fake_backend.h"

#include <QTest>
#include <memory>

#include <gtest/gtest.h>

namespace
{

// Fixture for starting the whole program from a guest's link. SetUp prepares what the program
// reads on its way up, a test calls start() with the address to open, and TearDown clears the
// process-wide state so that the next test begins from nothing.
class GuestStart : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backend.start());
        // Set before start(), because the program builds its REST client from this address on
        // first use and would otherwise miss the fake backend.
        qputenv("TUNZO_API_BASE_URL", backend.baseUrl().toUtf8());
        // Registered ahead of the program, so that no system keyring is needed on the test
        // machine.
        Get::put<CredentialStore>(new InMemoryCredentialStore, true);
    }
    void TearDown() override
    {
        // The window goes first, while the navigator and the registered services its pages may use
        // still exist.
        root.reset();
        Navigator::instance().reset();
        Get::reset();
        StartupAddress::clear();
    }

    void start(const QString &address)
    {
        // The fixture owns the returned window; the address is handed over as the one start
        // argument.
        root.reset(startApplication({address}));
        root->resize(1280, 720);
        root->show();
    }

    // What only a staff session uses: the sign-in controller, the staff socket, the admin home and the
    // admin feature controllers a staff sign-in registers.
    static std::string staffServicesRegistered()
    {
        QStringList registered;
        // A registered type contributes its name and an unregistered one a null string, so the
        // list has ten entries at this point.
        registered << ifRegistered<AuthController>("AuthController")
                   << ifRegistered<AdminSocketService>("AdminSocketService")
                   << ifRegistered<DashboardController>("DashboardController")
                   << ifRegistered<AdminOrderController>("AdminOrderController")
                   << ifRegistered<AppMenuController>("AppMenuController")
                   << ifRegistered<CategoriesController>("CategoriesController")
                   << ifRegistered<TablesController>("TablesController")
                   << ifRegistered<ManualBillController>("ManualBillController")
                   << ifRegistered<AdminProfileController>("AdminProfileController")
                   << ifRegistered<InventoryController>("InventoryController");
        // Drops the entries of unregistered types. With AuthController and TablesController
        // registered the result is "AuthController, TablesController", and with none it is "", so
        // a failed comparison names the services that slipped in.
        registered.removeAll(QString());
        return registered.join(QStringLiteral(", ")).toStdString();
    }
    // The name is passed beside the type because the message needs readable text; it has to be
    // kept in step with T by hand.
    template <class T> static QString ifRegistered(const char *name)
    {
        return Get::isRegistered<T>() ? QString::fromLatin1(name) : QString();
    }

    // Declared before the window: members are destroyed in reverse order, so the backend outlives
    // the program's widgets.
    FakeBackend backend;
    std::unique_ptr<QWidget> root;
};

TEST_F(GuestStart, ATableLinkOpensTheCustomerHomeWithoutTheStaffSide)
{
    // The `data` parameter carries the table's id, here that of the demo's table T1.
    start(backend.baseUrl() + QStringLiteral("/?data=665f00000000000000000201"));
    // Start-up goes on in the event loop, so the route is waited for, up to ten seconds. A fatal
    // check, as the ones below read the page that has opened.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return Navigator::instance().currentRoute() == PageRoutes::customerHome; }, 10000))
        << Navigator::instance().currentRoute().toStdString();
    // The whole stack is compared, since a page left underneath would not show in currentRoute().
    EXPECT_EQ(Navigator::instance().routeStack(), QStringList{PageRoutes::customerHome})
        << "the guest's first page, not the splash beneath it";
    EXPECT_TRUE(qobject_cast<TunzoHomeScreen *>(Navigator::instance().currentPage()));
    EXPECT_TRUE(Get::isRegistered<UserOrderController>());
    // Asked after the guest's page has opened, so that whatever start-up registered on the way
    // there is counted too.
    EXPECT_EQ(staffServicesRegistered(), "");
}

TEST_F(GuestStart, ADamagedTableLinkOpensTheInvalidLinkPageWithoutTheStaffSide)
{
    // Percent-encoded "<script>", which cannot be a table id.
    start(backend.baseUrl() + QStringLiteral("/?data=%3Cscript%3E"));
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return Navigator::instance().currentRoute() == PageRoutes::invalidTableLink; }, 10000))
        << Navigator::instance().currentRoute().toStdString();
    // The cast gives null for a page of another class as well as for no page, so the route and the
    // widget are checked separately.
    EXPECT_TRUE(qobject_cast<InvalidTableLinkScreen *>(Navigator::instance().currentPage()));
    EXPECT_FALSE(Get::isRegistered<UserOrderController>()) << "no table, so no visit";
    EXPECT_EQ(staffServicesRegistered(), "");
}

} // namespace
