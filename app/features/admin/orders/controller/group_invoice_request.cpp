/*
 * Turns one order into the invoice request for its whole group, filling gaps with defaults.
 * `build` sets the table, customer, payment and discount and calls lineOf for each item. Nothing
 * is fetched and the clock is not read, so the same input gives the same request.
 */
#include "features/admin/orders/controller/group_invoice_request.h"

namespace GroupInvoiceRequest
{

namespace
{

std::optional<QString> presentOrNone(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

std::optional<QString> trimmedNonBlank(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// The table number is used only when the table has no identifier.
std::optional<QString> tableOf(const AdminOrder &order)
{
    if (!order.tableId)
        return std::nullopt;
    return order.tableId->id ? order.tableId->id : order.tableId->tableNumber;
}

} // namespace

create_invoice_req::InvoiceOrderItem lineOf(const admin_order_response::Item &item)
{
    const auto &menu = item.menuItemId;
    create_invoice_req::InvoiceOrderItem line;
    // An empty identifier is treated like a missing one, so it cannot block the fallback to the
    // line's own.
    line.menuItemId = presentOrNone(menu ? menu->id : std::nullopt);
    if (!line.menuItemId)
        line.menuItemId = presentOrNone(item.id);
    line.name = trimmedNonBlank(item.name);
    if (!line.name)
        line.name = trimmedNonBlank(menu ? menu->name : std::nullopt);
    if (!line.name)
        line.name = QStringLiteral("Item");
    line.variantLabel = item.variantLabel.value_or(QStringLiteral("1 portion"));
    line.quantity = item.quantity.value_or(1);
    line.priceAtOrderTime = item.priceAtOrderTime.value_or(0);
    line.isLoyaltyReward = item.isLoyaltyReward;
    // Computed after the defaults are in place: a price of 120 with no quantity gives 120 * 1 =
    // 120, and no price gives 0.
    line.total = line.priceAtOrderTime * line.quantity;
    return line;
}

CreateInvoicesRequest build(const AdminOrder &source, const QString &groupId, qint64 nowMs)
{
    CreateInvoicesRequest request;
    request.parentOrderId = groupId;
    request.tableId = tableOf(source);
    const std::optional<UserInfo> &user = source.user;
    // "Guest" replaces only a missing name; an empty one is passed on unchanged.
    request.user.name = user && user->name ? *user->name : QStringLiteral("Guest");
    request.user.mobile = user && user->mobile ? *user->mobile : QString();
    for (const admin_order_response::Item &item : source.items)
        request.items.append(lineOf(item));
    request.payment.method = QStringLiteral("cash");
    request.payment.transactionId = QStringLiteral("TXN") + QString::number(nowMs);
    request.discount = source.charges ? source.charges->discount.value_or(0) : 0;
    return request;
}

} // namespace GroupInvoiceRequest
