/*
 * Holds a page of orders and the parts of one order as value types that can be copied and
 * compared. Optional members tell a value that was not sent from a real one; the lists and the
 * reward flag have no such state. The charges, payment and status times come from the guest order
 * templates with this namespace's Family tag, so they cannot be mixed with the placed order's
 * types.
 */
#pragma once

// A guest's orders at a restaurant, as the customer mode shows and caches them.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/request_model/users/user_info.h"
#include "core/models/response_model/user_order/guest_order_parts.h"
#include "core/utils/order_status.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace order_history_response
{

// The restaurant embedded in an order.
struct RestaurantId {
    std::optional<QString> id{};
    std::optional<QString> name{};
    std::optional<QString> address{};
    std::optional<QString> phone{};
    std::optional<QString> ownerId{};
    std::optional<double> latitude{};
    std::optional<double> longitude{};
    std::optional<bool> status{};
    std::optional<DateTime> createdAt{};
    std::optional<DateTime> updatedAt{};
    std::optional<int> v{}; // "__v"

    static RestaurantId fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const RestaurantId &) const = default;
};

struct Item {
    std::optional<QString> name{};
    std::optional<int> quantity{}; // any number, fraction dropped
    std::optional<QString> variantLabel{};
    std::optional<double> priceAtOrderTime{};
    // A plain bool, so an item sent without the key cannot be told from one sent with false.
    bool isLoyaltyReward = false;

    static Item fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Item &) const = default;
};

struct OrderHistory {
    std::optional<QString> id{};
    std::optional<QString> orderNumber{};
    // Shared with the request models, so a change to the keys of UserInfo also changes how orders
    // are read.
    std::optional<UserInfo> user{};
    std::optional<QString> parentOrderId{};
    std::optional<RestaurantId> restaurantId{}; // an object; a bare identifier fails the read
    std::optional<QString> tableId{};
    QList<Item> items{};
    std::optional<QString> specialInstructions{};
    // An unreadable grandTotal in here fails the whole order, not only the charges.
    std::optional<Charges> charges{};
    std::optional<Payment> payment{};
    // The pending default is only what a newly built object holds; fromJson needs the key in the
    // JSON.
    OrderStatus status = OrderStatus::pending; // required
    std::optional<TimeStamp> timeStamp{};
    std::optional<DateTime> createdAt{};
    std::optional<DateTime> updatedAt{};
    std::optional<int> v{}; // "__v"

    static OrderHistory fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const OrderHistory &) const = default;
};

struct OrderHistoryResponse {
    QList<OrderHistory> orders{};
    std::optional<int> page{};
    std::optional<int> limit{};
    // Held as a double, unlike the page numbers around it.
    std::optional<double> total{};
    std::optional<int> totalPages{};
    QStringList droppedOrders{}; // why orders of "orders" were left out; never written

    static OrderHistoryResponse fromJson(JsonView json);
    Json toJson() const;
    // Compares droppedOrders too, so a page that lost an order does not equal the same page
    // written with toJson and read back.
    bool operator==(const OrderHistoryResponse &) const = default;
};

} // namespace order_history_response

using order_history_response::OrderHistory;
using order_history_response::OrderHistoryResponse;
