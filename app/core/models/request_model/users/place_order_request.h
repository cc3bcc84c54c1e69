#pragma once

// A guest's order placed from the cart at a table. Only ever written.

#include "core/models/json_value.h"
#include "core/models/request_model/users/user_info.h"

#include <QList>
#include <QString>
#include <optional>

namespace place_order_request
{

struct OrderItem {
    std::optional<QString> menuItemId{};
    int quantity = 0;
    std::optional<QString> variantLabel{};

    Json toJson() const;
    bool operator==(const OrderItem &) const = default;
};

struct PlaceOrderRequest {
    UserInfo user{};
    std::optional<QString> restaurantId{};
    std::optional<QString> tableId{};
    std::optional<QString> parentOrderId{}; // the guest's open order; null for a first order
    QList<OrderItem> items{};
    std::optional<QString> specialInstructions{};
    std::optional<QString> loyaltyRewardId{}; // written only when set
    // The program's own key of this cart's placing: a repeat with the same key is answered with the order the
    // first made. Written only when set.
    std::optional<QString> idempotencyKey{};

    Json toJson() const;
    bool operator==(const PlaceOrderRequest &) const = default;
};

// The request's JSON as compact text, for the developer log.
QString placeOrderRequestToJson(const PlaceOrderRequest &request);

} // namespace place_order_request

using place_order_request::PlaceOrderRequest;
using place_order_request::placeOrderRequestToJson;
