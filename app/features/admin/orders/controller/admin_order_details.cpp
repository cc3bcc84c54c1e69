// The order details: a fresh copy of the order from the backend and the invoice of its group.

#include "features/admin/orders/controller/admin_order_controller.h"

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "features/admin/orders/controller/group_invoice_lookup.h"
#include "platform/dev_log.h"
#include "services/network/api_service.h"
#include "sync/sync_failures.h"

// Brings the open order up to date in two steps: the backend's copy replaces the selected order,
// then the invoice lookup writes its identifier into that copy. The order matters, since a copy
// arriving later would overwrite the identifier. Each step catches and logs its own failure, so a
// failed fetch still lets the invoice lookup run with the order passed in. The controller may be
// destroyed during a wait, so a QPointer is tested before members are touched again.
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
    if (self)
        _isDetailsLoading = false;
}

QCoro::Task<> AdminOrderController::fetchOrderWithCombinedItems(AdminOrder order)
{
    if (!order.id)
        co_return;
    QPointer<AdminOrderController> self(this);
    try {
        const SingleOrderResponse answer = co_await ApiService(_client).getOrderById(*order.id);
        // Without a true success flag and data, the selected order stays as it was.
        if (self && answer.success == true && answer.data)
            _selectedOrder = *answer.data;
    } catch (...) {
        devLog(QStringLiteral("❌ fetchOrderWithCombinedItems error: ") +
               failureText(std::current_exception()));
    }
}

QCoro::Task<std::optional<AdminOrderController::Invoice>>
AdminOrderController::checkInvoiceExists(AdminOrder order)
{
    try {
        co_return co_await lookUpGroupInvoice(std::move(order));
    } catch (...) {
        devLog(QStringLiteral("❌ checkInvoiceExists error: ") + failureText(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<AdminOrderController::Invoice>>
AdminOrderController::lookUpGroupInvoice(AdminOrder order)
{
    const bool namesInvoice = order.invoiceId && !order.invoiceId->isEmpty();
    // An order without a customer can only be looked up through the invoice it names, and an empty
    // identifier names none. Leaving here keeps the invoice already shown.
    if (!order.id || (!order.user && !namesInvoice))
        co_return std::nullopt;
    QPointer<AdminOrderController> self(this);
    const QString orderId = *order.id;
    std::optional<Invoice> found = co_await GroupInvoiceLookup::find(_client, order);
    if (!self)
        co_return std::nullopt;
    // Finding nothing clears the identifier and the shown invoice, while a lookup that throws
    // leaves both untouched.
    setListedInvoiceId(orderId, found ? found->id : std::nullopt);
    _selectedOrderInvoice = found;
    co_return found;
}

// Only the invoice identifier changes: the listed order and the open one keep what the last load put there.
void AdminOrderController::setListedInvoiceId(const QString &orderId, const std::optional<QString> &invoiceId)
{
    changeOrder(orderId, [&](AdminOrder &order) { order.invoiceId = invoiceId; });
}

void AdminOrderController::recordOrderInvoice(const QString &orderId, const Invoice &invoice)
{
    setListedInvoiceId(orderId, invoice.id);
    const std::optional<AdminOrder> open = _selectedOrder.value();
    // Another order may be open by now, and its details must not show this invoice.
    if (open && open->id == orderId)
        _selectedOrderInvoice = invoice;
}
