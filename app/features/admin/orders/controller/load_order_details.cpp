// The details page's lookups: a fresh copy of the open order and its group's invoice.

#include "features/admin/orders/controller/admin_order_controller.h"

#include "platform/dev_log.h"
#include "services/network/api_service.h"
#include "sync/sync_failures.h"

namespace
{

// Refreshes the open order and finds its group's invoice, leaving the results in _selectedOrder
// and _selectedOrderInvoice. loadOrderDetails fetches first and checks the invoice second, because
// a later fetch would replace the copy that had just received its invoice reference. Both steps
// log their own request failures, so a failed refresh does not keep the invoice from being looked
// up. A group is known by its parent's identifier, or by the order's own when it has no parent.
QString groupIdOf(const AdminOrder &order)
{
    if (order.parentOrderId && !order.parentOrderId->isEmpty())
        return *order.parentOrderId;
    return order.id.value_or(QString());
}

} // namespace

QCoro::Task<> AdminOrderController::loadOrderDetails(AdminOrder order)
{
    QPointer<AdminOrderController> self(this);
    _isDetailsLoading = true;
    try {
        co_await fetchOrderWithCombinedItems(order);
        if (self)
            co_await checkInvoiceExists(order);
    } catch (...) {
        devLog(QStringLiteral("❌ loadOrderDetails error: ") + failureText(std::current_exception()));
    }
    // Placed after the try block so that the loading flag is also cleared when a step fails.
    if (self)
        _isDetailsLoading = false;
}

QCoro::Task<> AdminOrderController::fetchOrderWithCombinedItems(AdminOrder order)
{
    if (!order.id || order.id->isEmpty())
        co_return;
    QPointer<AdminOrderController> self(this);
    try {
        const SingleOrderResponse answer = co_await ApiService(_client).getOrderById(*order.id);
        // An unsuccessful or empty answer leaves the order that was open before.
        if (self && answer.success == true && answer.data)
            _selectedOrder = *answer.data;
    } catch (...) {
        devLog(QStringLiteral("❌ fetchOrderWithCombinedItems error: ") +
               failureText(std::current_exception()));
    }
}

// Returns the whole search answer when the group's invoice is in it, and nothing otherwise. The
// invoice itself is handed over through _selectedOrderInvoice.
QCoro::Task<std::optional<GetInvoicesResponce>> AdminOrderController::checkInvoiceExists(AdminOrder order)
{
    if (!order.user || !order.id)
        co_return std::nullopt;
    QPointer<AdminOrderController> self(this);
    const QString key = groupIdOf(order);
    try {
        const GetInvoicesResponce answer =
            co_await ApiService(_client).getInvoices(order.user->name, order.user->mobile);
        if (!self)
            co_return std::nullopt;
        std::optional<Invoice> invoice;
        for (const get_invoice_res::Datum &listed : answer.data) {
            if (listed.parentOrderId == key) {
                invoice = Invoice::fromJson(listed.toJson());
                break;
            }
        }
        // Finding no match also writes through: the empty value clears the shown invoice and the
        // references below.
        const std::optional<QString> invoiceId = invoice ? invoice->id : std::nullopt;
        _selectedOrderInvoice = invoice;
        // Only the invoice reference of the listed order changes: a reload may have put a newer copy there.
        if (const int row = _orders.rowOf(*order.id); row >= 0) {
            AdminOrder listedOrder = _orders.orderAt(row);
            listedOrder.invoiceId = invoiceId;
            _orders.upsert(listedOrder);
        }
        // Another order may have been opened during the await, so the reference is set only if the
        // identifiers still match.
        if (std::optional<AdminOrder> open = _selectedOrder.value(); open && open->id == order.id) {
            open->invoiceId = invoiceId;
            _selectedOrder = open;
        }
        if (invoice)
            co_return answer;
    } catch (...) {
        devLog(QStringLiteral("❌ checkInvoiceExists error: ") + failureText(std::current_exception()));
    }
    co_return std::nullopt;
}
