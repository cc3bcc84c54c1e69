#include "core/models/order_status_json.h"

namespace json_rules
{

void OrderStatusRule::read(const Json &value, OrderStatus &out) const
{
    if (!value.is_string())
        throwTypeError(value, "a status text");
    const auto &text = value.get_ref<const std::string &>();
    out = OrderStatusX::fromString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

Json OrderStatusRule::write(OrderStatus value) const
{
    return Json(OrderStatusX::name(value).toStdString());
}

} // namespace json_rules
