#pragma once

// The JSON rules of an order status. `orderStatus`: a JSON string read by OrderStatusX::fromString (an
// unknown word is `pending`), written by name. For records that keep an unknown word apart instead:
// `knownOrderStatus` (std::optional<OrderStatus>) leaves the status empty for a word that names none, and
// `unknownStatusWord` (std::optional<QString>) keeps exactly such a word, trimmed, as it was sent. Both
// refuse a value that is not a string.

#include "core/models/json_read.h"
#include "core/utils/order_status.h"

namespace json_rules
{

struct OrderStatusRule {
    void read(JsonView value, OrderStatus &out) const;
    Json write(OrderStatus value) const;
};

struct KnownOrderStatusRule {
    void read(JsonView value, std::optional<OrderStatus> &out) const;
    Json write(OrderStatus value) const { return OrderStatusRule{}.write(value); }
};

struct UnknownStatusWordRule {
    void read(JsonView value, std::optional<QString> &out) const;
    Json write(const QString &value) const { return Json(value.toStdString()); }
};

inline constexpr OrderStatusRule orderStatus{};
inline constexpr KnownOrderStatusRule knownOrderStatus{};
inline constexpr UnknownStatusWordRule unknownStatusWord{};

} // namespace json_rules
