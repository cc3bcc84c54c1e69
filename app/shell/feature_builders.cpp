/*
 * Connects features that do not name each other: it gives the waiter dashboard, the settings page,
 * the admin home, the invoice pages and the menu form the functions that build pages or reach
 * controllers elsewhere. installFeatureBuilders() hands these out once; they run later, when a
 * feature calls them. Controllers are looked up in Get at each call and not kept, so the functions
 * follow whatever sign-in and sign-out have registered or removed.
 */
#include "shell/feature_builders.h"

#include "features/admin/analytics/widgets/sales_cards.h"
#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/categories/view/add_category_dialog.h"
#include "features/admin/dashboard/view/dashboard_sales_cards.h"
#include "features/admin/invoice/controller/invoice_board_links.h"
#include "features/admin/loyalty/view/loyalty_screen.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/view/desktop/admin_menu_desktop.h"
#include "features/admin/menu/view/mobile/admin_menu_mobile.h"
#include "features/admin/menu/widgets/menu_form_fields.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/admin_orders_screen.h"
#include "features/admin/review/view/google_review_screen.h"
#include "features/admin/settings/view/settings_panels.h"
#include "features/admin/staff/view/waiters_screen.h"
#include "features/admin/support/about_pages.h"
#include "features/admin/support/support_pages.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/view/tables_desktop.h"
#include "features/admin/tables/view/tables_mobile.h"
#include "features/waiter/controller/waiter_dashboard_controller.h"
#include "features/waiter/view/waiter_tab_bodies.h"
#include "platform/get.h"
#include "shell/admin_controller_table.h"
#include "shell/app_routes.h"
#include "shell/guest_wiring.h"

namespace
{

// Keeps a controller that is already there, so opening a module again does not lose its state.
template <class T> void registerOnce()
{
    if (!Get::isRegistered<T>())
        Get::put(new T, true);
}

// Registers the one controller the module's page works on; a value outside the four cases
// registers nothing.
void registerModuleController(StaffModule module)
{
    switch (module) {
    case StaffModule::orders:
        registerOnce<AdminOrderController>();
        break;
    case StaffModule::tables:
        registerOnce<TablesController>();
        break;
    case StaffModule::menuStock:
        registerOnce<AppMenuController>();
        break;
    case StaffModule::posBilling:
        registerOnce<ManualBillController>();
        break;
    }
}

// Without a registered sign-in controller the task finishes at once and nothing is fetched.
QCoro::Task<void> refreshProfileThroughSignIn()
{
    if (auto *auth = Get::maybeFind<AuthController>())
        co_await auth->fetchFreshProfile();
}

QWidget *staffModulePage(StaffModule module, bool desktop)
{
    // Must come before the page is built, so that the page finds its controller. For posBilling,
    // ManualBillController is registered here and counterTablePicker() below then picks up that
    // same one instead of making its own.
    registerModuleController(module);
    switch (module) {
    case StaffModule::tables:
        // The casts give both branches one type; the conditional operator cannot combine pointers
        // to two unrelated page classes.
        return desktop ? static_cast<QWidget *>(new TablesDesktop) : static_cast<QWidget *>(new TablesMobile);
    case StaffModule::orders:
        return new AdminOrdersScreen;
    case StaffModule::menuStock:
        return desktop ? static_cast<QWidget *>(new AdminMenuDesktop)
                       : static_cast<QWidget *>(new AdminMenuMobile);
    case StaffModule::posBilling:
        // The same picker serves both layouts, so `desktop` plays no part here, nor for orders.
        return counterTablePicker();
    }
    return nullptr;
}

QWidget *settingsPanel(SettingsSection section)
{
    switch (section) {
    case SettingsSection::googleReview:
        return new GoogleReviewScreen(true);
    case SettingsSection::loyalty:
        return new LoyaltyScreen(true);
    case SettingsSection::waitersAndStaff:
        return new WaitersScreen(true);
    case SettingsSection::support:
        return new CustomerSupportDesktop(true);
    case SettingsSection::aboutTunzo:
        return new AboutTunzoDesktop(true);
    // Sections not listed have no panel from this builder and get null.
    default:
        return nullptr;
    }
}

// The invoice pages' requests of the order board, when one is registered.
QCoro::Task<void> completeBoardOrder(QString orderId)
{
    // The board is used only to start the update, before the wait, so this function does not touch
    // it again if a sign-out removes it meanwhile. With no board the task ends without an error.
    if (auto *board = Get::maybeFind<AdminOrderController>()) {
        auto updating = board->updateOrderStatus(std::move(orderId), OrderStatus::completed);
        co_await std::move(updating);
    }
}

QCoro::Task<void> reloadBoardOrders()
{
    if (auto *board = Get::maybeFind<AdminOrderController>()) {
        auto loading = board->fetchOrders(false);
        co_await std::move(loading);
    }
}

QCoro::Task<void> openBoardOrderInvoice(AdminOrder order)
{
    if (auto *board = Get::maybeFind<AdminOrderController>()) {
        auto opening = board->handleInvoiceButtonClick(std::move(order));
        co_await std::move(opening);
    }
}

void recordBoardOrderInvoice(QString orderId, create_invoice_response::Invoice invoice)
{
    // Not a coroutine, unlike the three functions above: the board is called before this returns.
    if (auto *board = Get::maybeFind<AdminOrderController>())
        board->recordOrderInvoice(orderId, invoice);
}

// The admin home's sales row: the best sellers, then today's sales.
QList<QWidget *> dashboardSalesCards()
{
    // Each call makes new cards without a parent, so the receiver has to place or delete them.
    return {new TopSellingCard, new SalesTrendCard};
}

} // namespace

void installFeatureBuilders()
{
    // The tables reach only sign-in controllers made afterwards, so this function has to run
    // before the first one is created.
    installAdminControllerTable();
    // The dashboard may register a module's controller through this link before staffModulePage()
    // does so again; the second call changes nothing.
    WaiterDashboardController::setModuleLinks({registerModuleController, refreshProfileThroughSignIn});
    WaiterTabBodies::setPageBuilder(staffModulePage);
    SettingsPanels::setBuilder(settingsPanel);
    DashboardSalesCards::setBuilder(dashboardSalesCards);
    // The four functions are matched by position, so their order must stay that of the links they
    // fill.
    InvoiceBoardLinks::install(
        {completeBoardOrder, reloadBoardOrders, openBoardOrderInvoice, recordBoardOrderInvoice});
    MenuFormFields::setAddCategoryDialog(showAddCategoryDialog);
    GuestWiring::registerGuestDialogs();
}
