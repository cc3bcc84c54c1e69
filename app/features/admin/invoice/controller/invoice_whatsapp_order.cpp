/*
 * Merges the form's typed fields, the saved invoice and the order into the one bill that WhatsApp
 * is sent. Which source wins is decided field by field: the id, number, restaurant and table start
 * with the order, the customer with the typed text, and the date with the invoice. The order may
 * be null, so it is tested before each read.
 */
#include "features/admin/invoice/controller/invoice_whatsapp_order.h"

#include "core/models/response_model/admin_order/order_item_name.h"

namespace
{

// The first non-empty of the typed text (trimmed), the invoice's value and the order's.
std::optional<QString> firstKnown(const QString &typed, const std::optional<QString> &ofInvoice,
                                  const std::optional<QString> &ofOrder)
{
    // Text of spaces alone counts as nothing typed.
    if (const QString trimmed = typed.trimmed(); !trimmed.isEmpty())
        return trimmed;
    return ofInvoice ? ofInvoice : ofOrder;
}

QString invoiceLineName(const create_invoice_response::Item &line)
{
    // A missing or blank name becomes "Item", so the line still reads as one.
    const QString name = line.name.value_or(QString()).trimmed();
    return name.isEmpty() ? QStringLiteral("Item") : name;
}

QString orValue(const std::optional<QString> &first, const std::optional<QString> &second)
{
    // Empty text when neither value is set.
    return first.value_or(second.value_or(QString()));
}

} // namespace

WhatsAppBillOrder invoiceWhatsAppOrder(const create_invoice_response::Invoice &invoice,
                                       const AdminOrder *order, const QString &nameField,
                                       const QString &mobileField)
{
    // Unset without an order, so the name and mobile below need only one test.
    const std::optional<UserInfo> orderUser = order ? order->user : std::nullopt;
    WhatsAppBillOrder bill;
    bill.id = orValue(order ? order->id : std::nullopt, invoice.id);
    bill.orderNumber = order && order->orderNumber ? order->orderNumber : invoice.displayNumber();
    bill.userName = firstKnown(nameField, invoice.user ? invoice.user->name : std::nullopt,
                               orderUser ? orderUser->name : std::nullopt);
    bill.userMobile = firstKnown(mobileField, invoice.user ? invoice.user->mobile : std::nullopt,
                                 orderUser ? orderUser->mobile : std::nullopt);
    bill.parentOrderId = order ? order->parentOrderId.value_or(QString()) : QString();
    bill.restaurantId = orValue(order ? order->restaurantId : std::nullopt, invoice.restaurantId);
    if (order && order->tableId)
        bill.tableNumber = order->tableId->tableNumber;
    else
        bill.tableNumber = invoice.tableId;
    // Lines and total come from one source, so the text never lists lines its total leaves out: the saved
    // invoice when it has lines, else the order.
    if (!invoice.items.isEmpty() || !order || order->items.isEmpty()) {
        // Also taken when neither source has lines: the list then stays empty, but a total is
        // still looked for.
        for (const create_invoice_response::Item &line : invoice.items)
            bill.items.append(
                {invoiceLineName(line), line.quantity, line.priceAtOrderTime, line.isLoyaltyReward});
        // The order's total stands in only when the invoice carries no charges at all.
        if (invoice.charges)
            bill.total = invoice.charges->grandTotal.value_or(0);
        else if (order && order->charges)
            bill.total = order->charges->grandTotal.value_or(0);
    } else {
        // Reached only with an order that has lines, so the pointer needs no test here. The total
        // follows the lines and starts with the order's charges.
        for (const admin_order_response::Item &item : order->items)
            bill.items.append(
                {orderItemDisplayName(item), item.quantity, item.priceAtOrderTime, item.isLoyaltyReward});
        if (order->charges && order->charges->grandTotal)
            bill.total = *order->charges->grandTotal;
        else if (invoice.charges)
            bill.total = invoice.charges->grandTotal.value_or(0);
    }
    // Without an order the status keeps the default of WhatsAppBillOrder.
    if (order)
        bill.status = order->status;
    // With no date in either source, createdAt keeps its default too.
    if (invoice.createdAt)
        bill.createdAt = *invoice.createdAt;
    else if (order && order->createdAt)
        bill.createdAt = *order->createdAt;
    return bill;
}
