// The order details: a fresh copy of the order from the backend and the invoice of its group.

#include "features/admin/orders/controller/admin_order_controller.h"

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/get_invoice_res.h"
#include "features/admin/orders/controller/order_groups.h"
#include "platform/dev_log.h"
#include "services/network/api_service.h"
#include "sync/sync_failures.h"

#include <algorithm>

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
        if (self && answer.success == true && answer.data)
            _selectedOrder = *answer.data;
    } catch (...) {
        devLog(QStringLiteral("❌ fetchOrderWithCombinedItems error: ") +
               failureText(std::current_exception()));
    }
}

QCoro::Task<std::optional<GetInvoicesResponce>> AdminOrderController::checkInvoiceExists(AdminOrder order)
{
    if (!order.user || !order.id)
        co_return std::nullopt;
    QPointer<AdminOrderController> self(this);
    const QString orderId = *order.id;
    const QString key = OrderTable::groupIdOf(order);
    try {
        GetInvoicesResponce answer =
            co_await ApiService(_client).getInvoices(order.user->name, order.user->mobile);
        if (!self)
            co_return std::nullopt;
        const auto found =
            std::find_if(answer.data.cbegin(), answer.data.cend(),
                         [&](const get_invoice_res::Datum &invoice) { return invoice.parentOrderId == key; });
        if (found == answer.data.cend()) {
            setListedInvoiceId(orderId, std::nullopt);
            _selectedOrderInvoice = std::nullopt;
            co_return std::nullopt;
        }
        const Invoice invoice = Invoice::fromJson(found->toJson());
        setListedInvoiceId(orderId, found->id);
        _selectedOrderInvoice = invoice;
        co_return answer;
    } catch (...) {
        devLog(QStringLiteral("❌ checkInvoiceExists error: ") + failureText(std::current_exception()));
    }
    co_return std::nullopt;
}

// Only the invoice identifier changes: the listed order and the open one keep what the last load put there.
void AdminOrderController::setListedInvoiceId(const QString &orderId, const std::optional<QString> &invoiceId)
{
    changeOrder(orderId, [&](AdminOrder &order) { order.invoiceId = invoiceId; });
}
