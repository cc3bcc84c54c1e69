#include "shell/feature_wiring.h"

#include "app_services/fcm_controller.h"
#include "app_services/invoice_print_service.h"
#include "features/admin/analytics/controller/analytics_controller.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "features/admin/invoice/controller/invoice_form_state.h"
#include "features/admin/manual_bill/controller/counter_bill_dialog_names.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/controller/order_due_time.h"
#include "features/admin/orders/widgets/new_order_dialog_widget.h"
#include "features/admin/orders/widgets/new_orders_summary_dialog.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/widgets/user_header_widget.h"
#include "features/waiter/controller/waiter_dashboard_controller.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/staff_navigation.h"
#include "gui/helpers/helpers.h"
#include "gui/helpers/whatsapp_helper.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "services/socket/admin_socket_service.h"
#include "session/session_state.h"
#include "shell/guest_wiring.h"
#include "sync/sync_controller.h"

#include <QPointer>

namespace
{

void startSectionAfresh(HomeScreenType section)
{
    switch (section) {
    case HomeScreenType::pos:
        if (auto *bill = Get::maybeFind<ManualBillController>())
            bill->clearCartAndSelection();
        break;
    case HomeScreenType::order:
        if (auto *board = Get::maybeFind<AdminOrderController>())
            board->clearAllFilters();
        break;
    case HomeScreenType::menu:
        // The menu page about to open repeats its first-open refresh: filters reset and page 1 reloaded, so
        // the list under the "All" chip holds every item again.
        if (auto *menu = Get::maybeFind<AppMenuController>()) {
            menu->resetFilters();
            menu->screenInitialized = false;
        }
        break;
    default:
        break;
    }
}

// A bill with lines is lost by a change of section: a counter bill, or an invoice form whose invoice is not
// made yet (the form and its edited lines leave with its page). The staff navigation asks first.
bool billAtStake()
{
    if (const auto *bill = Get::maybeFind<ManualBillController>(); bill && !bill->cartItems().isEmpty())
        return true;
    auto *invoice = Get::maybeFind<AdminInvoiceController>();
    return invoice && !invoice->form().isInvoiceCreated() && !invoice->form().itemNameControllers.isEmpty();
}

// While the admin home is there, leaving a section resets what it left behind: the board's filters (without
// reloading it) and the counter cart. A bill whose counter menu is still open stays: a page pushed over the
// menu (the board a new order's Accept opens) returns to it, and leaving the menu for good empties the bill
// anyway. A failure there never stops the change of section.
void resetSectionsLeft()
{
    if (!Get::maybeFind<DashboardController>())
        return;
    const HomeScreenType section = SessionState::instance().selectedScreen();
    try {
        if (section != HomeScreenType::order)
            if (auto *board = Get::maybeFind<AdminOrderController>())
                board->clearAllFilters(false);
        if (section != HomeScreenType::pos)
            if (auto *bill = Get::maybeFind<ManualBillController>(); bill && !bill->isBillOpen())
                bill->clearCartAndSelection();
    } catch (...) {
        devLog(QStringLiteral("⚠️ Section reset failed: ") + exceptionText(std::current_exception()));
    }
}

// What follows a submitted counter bill: printing, the invoice preview, the WhatsApp bill.
QCoro::Task<CounterBillPrint> printCounterBill(create_invoice_response::Invoice invoice, bool pdfIfNoPrinter)
{
    auto printing = InvoicePrintService::printInvoice(std::move(invoice), pdfIfNoPrinter);
    switch (co_await std::move(printing)) {
    case PrintResult::printed:
        co_return CounterBillPrint::printed;
    case PrintResult::noPrinter:
        co_return CounterBillPrint::noPrinter;
    case PrintResult::failed:
        break;
    }
    co_return CounterBillPrint::failed;
}

void installCounterBillActions()
{
    CounterBillActions actions;
    actions.printInvoice = printCounterBill;
    actions.isWideWindow = [] { return Helpers::isDesktop(); };
    actions.sendWhatsApp = [](WhatsAppBillOrder order, QString name, QString phone) {
        return WhatsAppHelper::sendOrderInvoiceViaWhatsApp(std::move(order), std::move(name),
                                                           std::move(phone));
    };
    ManualBillController::setActions(std::move(actions));
    Navigation::registerDialog(CounterBillDialogNames::invoicePreview, [](CreateInvoicesResponse created) {
        Navigator::instance().to(PageRoutes::invoicePreview, QVariant::fromValue(std::move(created)));
    });
}

// New payment settings reach the counter bill at once: it reloads them, and after a save a bill not yet
// started takes the new charges.
void refreshCounterCharges(bool saved)
{
    auto *bill = Get::maybeFind<ManualBillController>();
    if (!bill)
        return;
    GuardedZone::spawn(bill->fetchPaymentSettings());
    if (saved)
        bill->applySavedCharges();
}

// A bill committed at the counter shows on the board and in its counts at once; the tables (and with them the
// counter's table list) reload quietly and the home's stock counts follow.
void showCounterBill()
{
    if (auto *board = Get::maybeFind<AdminOrderController>()) {
        GuardedZone::spawn(board->showCommittedCounterBills());
        GuardedZone::spawn(board->fetchOrderStatusCount());
    }
    if (auto *tables = Get::maybeFind<TablesController>())
        GuardedZone::spawn(tables->reloadTables(false));
    if (auto *home = Get::maybeFind<DashboardController>())
        GuardedZone::spawn(home->fetchInventory());
}

// A status set on the board may free or take a table: the tables page and the counter's table list reload.
void reloadTablesAfterStatusChange()
{
    if (auto *tables = Get::maybeFind<TablesController>())
        GuardedZone::spawn(tables->reloadTables(false));
    if (auto *bill = Get::maybeFind<ManualBillController>())
        GuardedZone::spawn(bill->getTableList());
}

// The board estimates an order's due time from the preparation times of the menu shown.
std::optional<int> menuPreparationMinutes(const QString &name)
{
    const auto *menu = Get::maybeFind<AppMenuController>();
    if (!menu)
        return std::nullopt;
    for (const MenuItem &item : menu->menuList())
        if (item.name == name)
            return item.preparationTime;
    return std::nullopt;
}

// A table list the tables page applies may hold a change of a table: the counter reloads every table (the
// page shown is only a part of them).
void shareTablesWithCounter(const QList<TableModel> &)
{
    if (auto *bill = Get::maybeFind<ManualBillController>())
        GuardedZone::spawn(bill->getTableList());
}

// A guest's new order of the signed-in restaurant opens its dialog (or, for many at once, one summary);
// when it closes the board lists the orders that came in meanwhile.
void showNewOrders(QObject *context)
{
    auto *socket = Get::maybeFind<AdminSocketService>();
    if (!socket)
        return;
    socket->setNewOrderDialog(
        [](const SocketOrderModel &order) { return NewOrderDialogWidget::open(order); });
    socket->setNewOrdersSummary([](QBindable<int> count) { return NewOrdersSummaryDialog::open(count); });
    socket->setOwnRestaurant([] {
        const SessionState &session = SessionState::instance();
        if (const auto restaurant = session.currentRestaurant(); restaurant && restaurant->id)
            return *restaurant->id;
        const auto user = session.currentUser();
        return user ? user->restaurantId.value_or(QString()) : QString();
    });
    QObject::connect(socket, &AdminSocketService::newOrderDialogClosed, context, [] {
        if (auto *board = Get::maybeFind<AdminOrderController>())
            GuardedZone::spawn(board->fetchNewOrdersSinceLast());
    });
    // An order changed elsewhere, or the connection is back after events may have been missed: the board
    // reloads its page and its counts.
    const auto reloadBoard = [] {
        if (auto *board = Get::maybeFind<AdminOrderController>()) {
            GuardedZone::spawn(board->fetchOrders(false));
            GuardedZone::spawn(board->fetchOrderStatusCount());
        }
    };
    QObject::connect(socket, &AdminSocketService::orderStatusUpdated, context, reloadBoard);
    QObject::connect(socket, &AdminSocketService::connectionRestored, context, reloadBoard);
}

// Push messaging registers its token for every account loaded, and the backend forgets it at a sign-out.
QCoro::Task<void> registerTokenOf(QPointer<FcmController> fcm)
{
    if (fcm)
        co_await fcm->updateAndRegisterToken();
}

void registerPushToken()
{
    if (auto *fcm = FcmController::instance())
        GuardedZone::spawn(registerTokenOf(fcm));
}

// An account loaded (a sign-in, or the stored one at start) names the restaurant whose waiting writes go out
// and whose count the sync icon shows. Its writes go now, not at the drain's next retry, and a sign-in's
// first run refreshes the data the sync sheet counts (a sign-out forgot the day's refresh).
void syncSignedInAccount()
{
    if (auto *sync = Get::maybeFind<SyncController>()) {
        GuardedZone::spawn(sync->refreshOutboxCount());
        GuardedZone::spawn(sync->syncAllData());
    }
}

void forgetPushToken()
{
    if (auto *fcm = FcmController::instance())
        GuardedZone::spawn(fcm->deleteTokenFromApi());
}

// The admin home starts afresh with each admin sign-in and forgets its stock totals at the sign-out.
// Revenue figures start with it, for the roles that may see them.
void startAdminHome()
{
    if (auto *home = Get::maybeFind<DashboardController>()) {
        home->resetInitialization();
        home->initializeController();
        AnalyticsController::forRevenueRoles(true);
    }
}

void endAdminHome()
{
    if (auto *home = Get::maybeFind<DashboardController>())
        home->setInventoryData(std::nullopt);
}

// Settings changed on another device: a counter bill not yet started takes the new charges.
void applyRemoteCharges()
{
    if (auto *bill = Get::maybeFind<ManualBillController>())
        bill->applySavedCharges();
}

// The menu form and the counter offer the categories: each reloads its list.
void reloadOfferedCategories()
{
    if (auto *menu = Get::maybeFind<AppMenuController>())
        GuardedZone::spawn(menu->getCategoryList());
    if (auto *bill = Get::maybeFind<ManualBillController>())
        GuardedZone::spawn(bill->getCategoryList());
}

// The counter's menu is read from the menu cache.
void reloadCounterMenu()
{
    if (auto *bill = Get::maybeFind<ManualBillController>())
        GuardedZone::spawn(bill->reloadMenuFromCache());
}

// Changed permissions may grant or withdraw modules of the staff home shown.
void resyncStaffHome()
{
    if (auto *home = Get::maybeFind<WaiterDashboardController>())
        GuardedZone::spawn(home->syncPermissionsAndProfile());
}

void answerSessionAnnouncements(QObject *context)
{
    SessionState *session = &SessionState::instance();
    QObject::connect(session, &SessionState::accountLoaded, context, &registerPushToken);
    QObject::connect(session, &SessionState::accountLoaded, context, &syncSignedInAccount);
    QObject::connect(session, &SessionState::signingOut, context, &forgetPushToken);
    QObject::connect(session, &SessionState::adminSessionStarting, context, &startAdminHome);
    QObject::connect(session, &SessionState::adminSessionEnding, context, &endAdminHome);
    QObject::connect(session, &SessionState::settingsReloadedRemotely, context, &applyRemoteCharges);
    QObject::connect(session, &SessionState::categoriesChanged, context, &reloadOfferedCategories);
    QObject::connect(session, &SessionState::menuChanged, context, &reloadCounterMenu);
    QObject::connect(session, &SessionState::staffPermissionsChanged, context, &resyncStaffHome);
}

} // namespace

void wireFeatures(QObject *context)
{
    installCounterBillActions();
    StaffNavigation::setWorkAtStake(billAtStake);
    QObject::connect(&SessionState::instance(), &SessionState::sectionChosen, context, &startSectionAfresh);
    QObject::connect(&SessionState::instance(), &SessionState::selectedScreenChanged, context,
                     &resetSectionsLeft);
    QObject::connect(&SessionState::instance(), &SessionState::paymentSettingsApplied, context,
                     &refreshCounterCharges);
    QObject::connect(&SessionState::instance(), &SessionState::counterBillCommitted, context,
                     &showCounterBill);
    QObject::connect(&SessionState::instance(), &SessionState::orderStatusAppliedLocally, context,
                     &reloadTablesAfterStatusChange);
    OrderTable::setPreparationTimeLookup(menuPreparationMinutes);
    TablesController::setCounterTableSink(shareTablesWithCounter);
    AppScaffold::setGuestHeader([](QWidget *parent) {
        auto *visit = Get::maybeFind<UserOrderController>();
        return new UserHeaderWidget(visit ? &visit->cart() : nullptr, GuestWiring::guestReach(), parent);
    });
    showNewOrders(context);
    answerSessionAnnouncements(context);
}

UserOrderController *wireGuestVisit(UserOrderController *visit)
{
    QObject::connect(visit, &UserOrderController::orderPlaced, visit, [] {
        if (auto *notifications = Get::maybeFind<NotificationController>())
            GuardedZone::spawn(notifications->refreshAll());
    });
    return visit;
}
