#pragma once

// A new order as the staff live connection announces it ("newOrder").

#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <optional>

namespace socket_order_model
{

struct NewOrderItem {
    std::optional<QString> menuItemId{};
    std::optional<int> quantity{};
    std::optional<QString> menuName{};
    std::optional<double> priceAtOrderTime{};
    bool isLoyaltyReward = false;
    std::optional<QString> variantLabel{};

    static NewOrderItem fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const NewOrderItem &) const = default;
};

struct SocketOrderModel {
    std::optional<QString> message{};
    std::optional<QString> orderId{};
    std::optional<QString> orderNumber{};
    // The backend names the table in several ways: the number comes from "tableNumber", "tableName",
    // "table_number" or "table", or else from inside an object "tableId"; the identifier is a text
    // "tableId" or the "_id" (or "id") of an object "tableId".
    std::optional<QString> tableId{};
    std::optional<QString> tableNumber{};
    QList<NewOrderItem> items{};
    std::optional<double> totalAmount{};
    std::optional<QString> status{}; // held as sent
    // The restaurant the order belongs to: "restaurantId" as a text, or the "_id" of an object there.
    std::optional<QString> restaurantId{};

    static SocketOrderModel fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const SocketOrderModel &) const = default;
};

} // namespace socket_order_model

using socket_order_model::NewOrderItem;
using socket_order_model::SocketOrderModel;
