/*
 * Holds the backend's reply as nested values: the reply wraps an optional order, and the order
 * holds its items, charges, payment and times. Optional members keep "not given" apart from a real
 * value such as 0 or an empty text. The records are declared from the innermost outwards because
 * std::optional needs a complete type.
 */
#pragma once

// The answer to a guest's placed order.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/request_model/users/user_info.h"
#include "core/models/response_model/user_order/guest_order_parts.h"

#include <QList>
#include <QString>
#include <optional>

namespace place_order_response
{

struct Item {
    std::optional<QString> menuItemId{};
    std::optional<int> quantity{};
    std::optional<double> priceAtOrderTime{};
    // Not optional, so an item that never had the flag set looks the same as an ordinary paid one.
    bool isLoyaltyReward = false;
    std::optional<QString> id{};

    static Item fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Item &) const = default;
};

// The order just placed.
struct OrderResponse {
    std::optional<QString> orderNumber{};
    std::optional<UserInfo> user{};
    std::optional<QString> restaurantId{};
    std::optional<QString> tableId{};
    // A plain list: an order without items and one whose items were not given both end up empty.
    QList<Item> items{};
    std::optional<Charges> charges{};
    std::optional<Payment> payment{};
    std::optional<QString> status{}; // held as sent
    std::optional<TimeStamp> timeStamp{};
    std::optional<QString> id{};
    std::optional<DateTime> createdAt{};
    std::optional<DateTime> updatedAt{};
    std::optional<int> v{}; // "__v"

    static OrderResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const OrderResponse &) const = default;
};

struct PlaceOrderResponse {
    // Has three states: test the value as well as its presence, since a present false also makes
    // the optional itself true.
    std::optional<bool> success{};
    std::optional<OrderResponse> order{};

    static PlaceOrderResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PlaceOrderResponse &) const = default;
};

} // namespace place_order_response

using place_order_response::PlaceOrderResponse;
