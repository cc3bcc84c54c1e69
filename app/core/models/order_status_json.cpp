#include "core/models/order_status_json.h"

namespace json_rules
{

void OrderStatusRule::read(JsonView value, OrderStatus &out) const
{
    if (!value.isString())
        throwTypeError(value, "a status text");
    const std::string_view text = value.string();
    out = OrderStatusX::fromString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

Json OrderStatusRule::write(OrderStatus value) const
{
    return Json(OrderStatusX::name(value).toStdString());
}

} // namespace json_rules
