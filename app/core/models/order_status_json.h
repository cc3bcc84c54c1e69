#pragma once

// The JSON rule of an order status: a JSON string read by OrderStatusX::fromString, written by name.

#include "core/models/json_read.h"
#include "core/utils/order_status.h"

namespace json_rules
{

struct OrderStatusRule {
    void read(JsonView value, OrderStatus &out) const;
    Json write(OrderStatus value) const;
};

inline constexpr OrderStatusRule orderStatus{};

} // namespace json_rules
