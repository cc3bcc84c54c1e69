/*
 * Decides which invoice actions an order gets and runs them against the board, the backend and the
 * navigator. The two exclusive actions pass one gate that checks the order, holds the busy flag
 * and sends failures to the error handler; each then hands its invoice to the board, if that still
 * exists, and opens the preview page. Printing and WhatsApp go past this gate, so they neither
 * look at the flag nor set it. The coroutines take the order by value, and the exclusive ones
 * watch the board through a QPointer, because either may go away while a request is pending.
 */
#include "features/admin/orders/controller/order_details_actions.h"

#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/utils/clock.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/controller/board_whatsapp_bill.h"
#include "features/admin/orders/controller/group_invoice_lookup.h"
#include "features/admin/orders/controller/order_details_data.h"
#include "gui/helpers/helpers.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/network/api_service.h"
#include "services/network/error_handler.h"
#include "session/session_state.h"

#include <QPointer>
#include <QRandomGenerator>
#include <chrono>
#include <functional>
#include <qcorotimer.h>

namespace OrderDetailsActions
{

namespace
{

// A plain flag without a lock, so the actions that touch it have to run on one thread.
bool busy = false;

// Holds the busy flag for one run and releases it however the run ends.
struct BusyRun {
    BusyRun() { busy = true; }
    ~BusyRun() { busy = false; }
    // A destroyed copy would clear the flag while the first run is still going.
    BusyRun(const BusyRun &) = delete;
    BusyRun &operator=(const BusyRun &) = delete;
};

bool hasId(const std::optional<AdminOrder> &order)
{
    return order && order->id && !order->id->isEmpty();
}

// An add-on gives its parent's identifier and an order without a parent its own, so both lead to
// the same group.
QString groupIdOf(const AdminOrder &order)
{
    if (order.parentOrderId && !order.parentOrderId->isEmpty())
        return *order.parentOrderId;
    return order.id.value_or(QString());
}

// Opens an invoice page; a snackbar instead when this build has no such page.
void openInvoicePage(const QString &route, const QVariant &argument)
{
    if (!Navigator::instance().hasRoute(route)) {
        Helpers::showSnackBar(trKey(QStringLiteral("This invoice screen is not available")));
        return;
    }
    Navigator::instance().to(route, argument);
}

} // namespace

Rights rights()
{
    const std::optional<SessionState::User> user = SessionState::instance().currentUser();
    if (!user)
        return {};
    return {user->canWhatsappInvoice(), user->canPrintInvoice()};
}

// The invoice identifier splits the cases: without one the form is offered whatever the rights,
// with one the preview is. A user who may only print gets directPrint and invoicePreview for an
// invoiced order. An order without a status is not taken for cancelled.
QList<Action> offered(const std::optional<AdminOrder> &order, Rights rights)
{
    if (!hasId(order) || order->status == OrderStatus::cancelled)
        return {};
    QList<Action> actions;
    if (!order->invoiceId || order->invoiceId->isEmpty()) {
        actions.append(Action::createInvoice);
        if (rights.whatsapp || rights.print)
            actions.append(Action::generateShare);
        return actions;
    }
    if (rights.whatsapp)
        actions.append(Action::sendWhatsApp);
    if (rights.print)
        actions.append(Action::directPrint);
    actions.append(Action::invoicePreview);
    return actions;
}

bool isBusy()
{
    return busy;
}

void onCreateInvoice(const std::optional<AdminOrder> &order)
{
    if (!hasId(order))
        return;
    openInvoicePage(PageRoutes::createInvoice, QVariant::fromValue(*order));
}

CreateInvoicesRequest generateShareRequest(const AdminOrder &order)
{
    CreateInvoicesRequest request;
    request.parentOrderId = groupIdOf(order);
    // The table's number stands in when it has no identifier; without a table the field is left as
    // it is.
    if (order.tableId)
        request.tableId = order.tableId->id ? order.tableId->id : order.tableId->tableNumber;
    request.user.name = OrderDetailsText::customerName(order.user);
    request.user.mobile = order.user ? order.user->mobile.value_or(QString()) : QString();
    request.payment.method = QStringLiteral("upi");
    // Milliseconds since the epoch, then a random number from 0 to 998, as bounded() excludes its
    // limit: 1700000000123 and 42 give "TXN170000000012342".
    request.payment.transactionId = QStringLiteral("TXN") +
                                    QString::number(AppClock::now().toMSecsSinceEpoch()) +
                                    QString::number(QRandomGenerator::global()->bounded(999));
    request.discount = order.charges ? order.charges->discount.value_or(0) : 0;
    return request;
}

namespace
{

// Runs `work` for an order with an identifier unless the other exclusive action runs; holds the busy flag
// meanwhile and reports any failure.
QCoro::Task<> exclusively(AdminOrderController *board, std::optional<AdminOrder> order,
                          std::function<QCoro::Task<>(QPointer<AdminOrderController>, AdminOrder)> work)
{
    if (!board || !hasId(order) || busy)
        co_return;
    // Lives in the coroutine's frame, so the flag stays set across each suspension of `work` and
    // is cleared on success and failure alike.
    BusyRun run;
    try {
        co_await work(QPointer<AdminOrderController>(board), *order);
    } catch (...) {
        // Captured while the exception is still the current one, then passed to the handler as a
        // value.
        const std::exception_ptr failure = std::current_exception();
        GuardedZone::run([failure] { ErrorHandler::handleError(failure); });
    }
}

QCoro::Task<> generateShare(QPointer<AdminOrderController> board, AdminOrder order)
{
    const CreateInvoicesResponse answer =
        co_await ApiService(board->apiClient()).createInvoice(generateShareRequest(order));
    // Tested before the board, so a failed creation is reported even when the board is gone.
    if (!answer.invoice || !answer.invoice->id) {
        Helpers::showSnackBar(trKey(QStringLiteral("invoiceGenerationFailed")));
        co_return;
    }
    if (!board)
        co_return;
    // Another order may have been opened during the request; then the invoiced order is put back
    // as the open one. Otherwise the board's own copy, which may be newer than `order`, is kept
    // and only gains the invoice identifier.
    std::optional<AdminOrder> open = board->selectedOrder();
    if (!open || open->id != order.id)
        open = order;
    // With this identifier set, offered() switches from the creating actions to those for an
    // invoiced order.
    open->invoiceId = answer.invoice->id;
    board->setSelectedOrderInvoice(answer.invoice);
    board->setSelectedOrder(open);
    co_await QCoro::sleepFor(std::chrono::milliseconds(500));
    // The board may have gone during the pause, so the pointer is tested again. The refresh is
    // spawned, not awaited: the message and the preview do not wait for it, and they still come
    // without a board.
    if (board)
        GuardedZone::spawn(board->fetchOrders(false));
    Helpers::showSnackBar(trKey(QStringLiteral("invoiceCreatedSuccess")));
    openInvoicePage(PageRoutes::invoicePreview, QVariant::fromValue(answer));
}

QCoro::Task<> invoicePreview(QPointer<AdminOrderController> board, AdminOrder order)
{
    std::optional<create_invoice_response::Invoice> found =
        co_await GroupInvoiceLookup::find(board->apiClient(), order);
    if (!found) {
        Helpers::showSnackBar(trKey(QStringLiteral("invoiceNotFound")));
        co_return;
    }
    // The preview page is given the same response type that creating an invoice yields, so the
    // found invoice is wrapped in one.
    CreateInvoicesResponse response;
    response.message = trKey(QStringLiteral("invoiceFetchedSuccess"));
    response.invoice = std::move(found);
    if (!board)
        co_return;
    board->setSelectedOrderInvoice(response.invoice);
    openInvoicePage(PageRoutes::invoicePreview, QVariant::fromValue(response));
}

} // namespace

QCoro::Task<> onGenerateShare(AdminOrderController *board, std::optional<AdminOrder> order)
{
    return exclusively(board, std::move(order), generateShare);
}

QCoro::Task<> onInvoicePreview(AdminOrderController *board, std::optional<AdminOrder> order)
{
    return exclusively(board, std::move(order), invoicePreview);
}

QCoro::Task<> onDirectPrint(AdminOrderController *board, std::optional<AdminOrder> order)
{
    if (!board || !hasId(order))
        co_return;
    // Nothing is caught here: a failure reaches whoever awaits this task.
    co_await board->directPrintOrderInvoice(*order);
}

void onSendWhatsApp(const std::optional<AdminOrder> &order)
{
    if (!hasId(order))
        return;
    // Spawned, so the call returns without waiting for the sending to finish.
    GuardedZone::spawn(WhatsAppHelper::sendOrderInvoiceViaWhatsApp(BoardWhatsAppBill::billOrderOf(*order)));
}

} // namespace OrderDetailsActions
