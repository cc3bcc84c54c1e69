/*
 * Reads an order status from JSON text and writes it back by name. The three read rules share one
 * string check, so a value of another kind throws before any word is looked up.
 */
#include "core/models/order_status_json.h"

namespace json_rules
{

namespace
{

QString statusText(JsonView value)
{
    if (!value.isString())
        throwTypeError(value, "a status text");
    const std::string_view text = value.string();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void OrderStatusRule::read(JsonView value, OrderStatus &out) const
{
    out = OrderStatusX::fromString(statusText(value));
}

void KnownOrderStatusRule::read(JsonView value, std::optional<OrderStatus> &out) const
{
    out = OrderStatusX::known(statusText(value));
}

void UnknownStatusWordRule::read(JsonView value, std::optional<QString> &out) const
{
    const QString word = statusText(value).trimmed();
    // A blank or known word leaves the output untouched, so a caller that reuses a record must
    // clear this member first.
    if (!word.isEmpty() && !OrderStatusX::known(word))
        out = word;
}

Json OrderStatusRule::write(OrderStatus value) const
{
    return Json(OrderStatusX::name(value).toStdString());
}

} // namespace json_rules
