#pragma once
// What the invoice pages ask of the order board, which belongs to another area: the composition root
// installs the links. Without them (no board) each answers at once and does nothing.
//
//   co_await InvoiceBoardLinks::completeOrder(orderId);   // shown completed at once, sent or queued

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"

#include <QString>
#include <functional>
#include <qcorotask.h>

namespace InvoiceBoardLinks
{

struct Links {
    // Marks the order completed on the board and sends (or queues) the change.
    std::function<QCoro::Task<void>(QString orderId)> completeOrder;
    // Reloads the board's current page.
    std::function<QCoro::Task<void>()> reloadOrders;
    // The board's invoice action for an order: finds or makes its invoice, then prints it.
    std::function<QCoro::Task<void>(AdminOrder order)> openOrderInvoice;
    // The order's invoice was made: the board's order names it from now on (its details page opens it).
    std::function<void(QString orderId, create_invoice_response::Invoice invoice)> recordOrderInvoice;
};

void install(Links links);

QCoro::Task<void> completeOrder(QString orderId);
QCoro::Task<void> reloadOrders();
QCoro::Task<void> openOrderInvoice(AdminOrder order);
void recordOrderInvoice(QString orderId, create_invoice_response::Invoice invoice);

} // namespace InvoiceBoardLinks
