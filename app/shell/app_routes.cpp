#include "shell/app_routes.h"

#include "features/admin/analytics/controller/analytics_controller.h"
#include "features/admin/analytics/view/analytics_screen.h"
#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/auth/view/forgot_password_screen.h"
#include "features/admin/auth/view/login_screen.h"
#include "features/admin/auth/view/set_new_password_screen.h"
#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/categories/view/add_categories_screen.h"
#include "features/admin/categories/view/categories_screen.h"
#include "features/admin/dashboard/view/admin_dashboard_screen.h"
#include "features/admin/inventory/view/inventory_screen.h"
#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "features/admin/invoice/view/admin_invoice_preview_screen.h"
#include "features/admin/invoice/view/create_invoice_screen.h"
#include "features/admin/loyalty/view/loyalty_screen.h"
#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/manual_bill/view/cart_screen.h"
#include "features/admin/manual_bill/view/manual_billing_menu_screen.h"
#include "features/admin/manual_bill/view/manual_billing_table_screen.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/view/add_menu_screen.h"
#include "features/admin/menu/view/admin_menu_screen.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/admin_orders_screen.h"
#include "features/admin/orders/view/details/admin_order_details_widget.h"
#include "features/admin/review/view/google_review_screen.h"
#include "features/admin/settings/view/setting_screen.h"
#include "features/admin/settings/view/settings_pages.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "features/admin/splash/splash_screen.h"
#include "features/admin/staff/controller/waiter_management_controller.h"
#include "features/admin/staff/view/add_edit_waiter_screen.h"
#include "features/admin/staff/view/waiters_screen.h"
#include "features/admin/support/about_pages.h"
#include "features/admin/support/support_pages.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/view/add_table_screen.h"
#include "features/admin/tables/view/tables_screen.h"
#include "features/tunzo_user/controller/user_payment_controller.h"
#include "features/tunzo_user/view/invalid_table_link_screen.h"
#include "features/waiter/controller/waiter_dashboard_controller.h"
#include "features/waiter/view/waiter_dashboard_screen.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/route_access.h"
#include "session/settings_rights.h"
#include "shell/guest_wiring.h"
#include "shell/launch_page.h"

namespace
{

QWidget *splashPage()
{
    QWidget *launch = LaunchPage::take();
    return launch ? launch : new SplashScreen;
}

template <class Page> RouteDefinition page(const QString &name, std::function<void()> binding = {})
{
    return {name, [] { return new Page; }, std::move(binding)};
}

// A page of the sign-in flow, on the registered sign-in controller.
template <class Page> RouteDefinition authPage(const QString &name)
{
    return {name, [] { return new Page(*Get::find<AuthController>()); }, {}};
}

// The invoice pages are served by the invoice form's controller when one is open, else by their own, which
// leaves with the page. The one place the invoice pages get their controller.
AdminInvoiceController &invoiceForm()
{
    return *Get::findOrPut<AdminInvoiceController>([] { return new AdminInvoiceController; });
}

QWidget *invoicePreviewPage()
{
    return new AdminInvoicePreviewScreen(Navigator::instance().arguments().value<CreateInvoicesResponse>(),
                                         invoiceForm().previewLinks());
}

// The counter bill's controller comes with the sign-in; the counter's pages bring one only when none is
// there. The one place the counter's pages get their controller.
ManualBillController &counterBill()
{
    return *Get::findOrPut<ManualBillController>([] { return new ManualBillController; }, true);
}

template <class Page> RouteDefinition counterPage(const QString &name)
{
    return {name, [] { return new Page(counterBill()); }, [] { counterBill(); }};
}

// The board's controller comes with the staff sign-in; its pages bring one only when none is there.
void ensureOrderBoard()
{
    if (!Get::isRegistered<AdminOrderController>())
        Get::put(new AdminOrderController);
}

// The board; an order status given as the route's argument (a status card of the admin home) becomes its
// filter, and the board reloads for it.
void openOrderBoard()
{
    ensureOrderBoard();
    const QVariant argument = Navigator::instance().arguments();
    if (argument.metaType() != QMetaType::fromType<OrderStatus>())
        return;
    auto *board = Get::find<AdminOrderController>();
    board->setSelectedStatus(argument.value<OrderStatus>());
    GuardedZone::spawn(board->fetchOrders());
}

void ensureSettingsController()
{
    SettingsViewParts::ensureProfileController();
}

// The page opens only for the accounts whose role has `right` (session/settings_rights.h).
RouteDefinition onlyWith(SettingsRight right, RouteDefinition route)
{
    RouteAccess::restrict(route.name, [right] { return SettingsRights::currentUserMay(right); });
    return route;
}

// The settings page and its table-QR theme: administrators and managers.
RouteDefinition onlyAdminsAndManagers(RouteDefinition route)
{
    RouteAccess::restrict(route.name, SettingsRights::mayOpenSettings);
    return route;
}

} // namespace

QStringList appRouteNames()
{
    return {PageRoutes::splash, PageRoutes::customerHome, PageRoutes::login, PageRoutes::adminDashboard};
}

QVector<RouteDefinition> launchRoutes()
{
    QVector<RouteDefinition> routes;
    for (const QString &name : appRouteNames())
        routes.push_back({name, splashPage, {}});
    return routes;
}

QVector<RouteDefinition> appRoutes()
{
    return {
        {PageRoutes::splash, splashPage, {}},
        authPage<LoginScreen>(PageRoutes::login),
        authPage<ForgotPasswordScreen>(PageRoutes::forgotPassword),
        authPage<SetNewPasswordScreen>(PageRoutes::setNewPassword),
        page<AdminDashboardScreen>(PageRoutes::adminDashboard),
        // The staff shell's controller belongs to its route. The shell opened again over itself shares it,
        // so it stays until the last of those routes has left.
        {PageRoutes::waiterDashboard,
         [] { return new WaiterDashboardScreen(*Get::find<WaiterDashboardController>()); },
         [] { Get::findOrPut<WaiterDashboardController>([] { return new WaiterDashboardController; }); }},
        page<OrdersScreen>(PageRoutes::orders, openOrderBoard),
        // The details show the board's open order.
        page<AdminOrderDetailsWidget>(PageRoutes::orderDetails, ensureOrderBoard),
        page<InventoryScreen>(PageRoutes::inventory),
        // The invoice form of the order given as the route argument; a registered form is used as it is.
        {PageRoutes::createInvoice, [] { return new CreateInvoiceScreen(invoiceForm()); },
         [] { invoiceForm(); }},
        counterPage<ManualBilling>(PageRoutes::manualBilling),
        counterPage<ManualBillingMenuScreen>(PageRoutes::manualBillingMenu),
        counterPage<CartScreen>(PageRoutes::counterCart),
        // The analytics controller is registered here when none is and the role may see revenue.
        page<AnalyticsScreen>(PageRoutes::analytics, [] { AnalyticsController::forRevenueRoles(); }),
        page<AdminMenuScreen>(PageRoutes::adminMenu,
                              [] {
                                  if (!Get::isRegistered<AppMenuController>())
                                      Get::put(new AppMenuController, true);
                              }),
        page<AddMenuScreen>(PageRoutes::addMenu),
        // The admin's categories controller when signed in; the route's own one otherwise.
        page<CategoriesScreen>(
            PageRoutes::categories,
            [] { Get::findOrPut<CategoriesController>([] { return new CategoriesController; }); }),
        page<AddCategoriesScreen>(PageRoutes::addCategories),
        onlyAdminsAndManagers(page<SettingScreen>(PageRoutes::settings)),
        // The settings pages register a settings controller of their own when no sign-in registered one.
        onlyWith(SettingsRight::restaurantProfile,
                 {PageRoutes::editAdminInfo, SettingsPages::editAdminInfoScreen, ensureSettingsController}),
        onlyWith(SettingsRight::payment,
                 {PageRoutes::qrUpload, SettingsPages::qrUploadWidget, ensureSettingsController}),
        onlyAdminsAndManagers(
            {PageRoutes::tableQrTheme, SettingsPages::tableQrThemeScreen, ensureSettingsController}),
        onlyWith(SettingsRight::operatingHours,
                 {PageRoutes::operatingHours, SettingsPages::operatingHoursWidget, ensureSettingsController}),
        {PageRoutes::adminInfo, SettingsPages::adminInfoWidget, ensureSettingsController},
        // The review page registers its controller itself when none is.
        onlyWith(SettingsRight::reviewLink, page<GoogleReviewScreen>(PageRoutes::googleReview)),
        // The loyalty controller belongs to the page's route when the page brings it.
        onlyWith(SettingsRight::loyaltyProgramme,
                 {PageRoutes::loyalty, LoyaltyScreen::page, [] { LoyaltyViewParts::ensureController(); }}),
        {PageRoutes::language, SettingsPages::languagePage, {}},
        // The admin's tables controller when signed in; the route's own one otherwise.
        page<TablesScreen>(PageRoutes::tables,
                           [] { Get::findOrPut<TablesController>([] { return new TablesController; }); }),
        page<AddTableScreen>(PageRoutes::addTable),
        // The staff list brings its controller; the form uses the list's, or one of its own when opened
        // alone.
        onlyWith(SettingsRight::staffAccounts, page<WaitersScreen>(PageRoutes::waiters)),
        onlyWith(SettingsRight::staffAccounts, {PageRoutes::addEditWaiter, addEditWaiterPage,
                                                [] {
                                                    Get::findOrPut<WaiterManagementController>(
                                                        [] { return new WaiterManagementController; });
                                                }}),
        page<AdminSupportScreen>(PageRoutes::adminSupport),
        page<AboutTunzoScreen>(PageRoutes::aboutTunzo),
        // The preview is served by the invoice form's controller when one is open, else by its own.
        {PageRoutes::invoicePreview, invoicePreviewPage, [] { invoiceForm(); }},
        // The guest's visit: a visit already registered (the search page, a return from paying) stays.
        {PageRoutes::customerHome, GuestWiring::homePage, GuestWiring::bindVisit},
        // A damaged table link: no visit is registered, so nothing is loaded.
        page<InvalidTableLinkScreen>(PageRoutes::invalidTableLink),
        // The payment page brings its own payment controller, which leaves with the page.
        {PageRoutes::userPayment, GuestWiring::paymentPage, [] { Get::put(new UserPaymentController); }},
        // The guest's bills: the controller the details form hands over, or one made for the page alone.
        {PageRoutes::userInvoices, GuestWiring::invoicesPage, GuestWiring::bindInvoices},
        // The preview's controller for the response it is opened with leaves with the page.
        {PageRoutes::userInvoicePreview, GuestWiring::invoicePreviewPage, GuestWiring::bindInvoicePreview},
        // The visit's pages keep it while they are open.
        {PageRoutes::searchMenu, GuestWiring::searchMenuPage, GuestWiring::bindVisit},
        {PageRoutes::myCart, GuestWiring::myCartPage, GuestWiring::bindVisit},
        // The full menu table brings its controller when none is registered.
        {PageRoutes::fullMenu, GuestWiring::fullMenuPage, GuestWiring::bindFullMenu},
        {PageRoutes::orderProgress, GuestWiring::orderProgressPage, GuestWiring::bindVisit},
        // The guest's notifications: the bell's controller, refreshed, or one registered on first use.
        {PageRoutes::userNotifications, GuestWiring::notificationsPage, GuestWiring::bindNotifications},
        // The rating form registers its controller itself.
        {PageRoutes::feedback, GuestWiring::feedbackPage, {}},
        {PageRoutes::myRewards, GuestWiring::myRewardsPage, {}},
        {PageRoutes::guestAbout, GuestWiring::aboutPage, {}},
    };
}

void declareAppRoutes()
{
    auto &navigator = Navigator::instance();
    for (RouteDefinition &route : appRoutes())
        navigator.addRoute(std::move(route));
}

QWidget *counterTablePicker()
{
    return new ManualBillingTableScreen(counterBill());
}
