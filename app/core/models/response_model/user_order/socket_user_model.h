#pragma once

// A change of status of one of the guest's orders, as the customer live connection announces it.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/utils/order_status.h"

#include <QString>
#include <optional>

namespace socket_user_model
{

struct SocketUserOrderStatus {
    std::optional<QString> orderId{};
    std::optional<QString> orderNumber{};
    OrderStatus status = OrderStatus::pending; // a missing status reads as pending
    std::optional<QString> message{};
    std::optional<double> amount{};
    std::optional<QString> tableNumber{}; // a numeric table number is taken as its text
    std::optional<DateTime> timestamp{};  // kept in the zone of the text

    static SocketUserOrderStatus fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const SocketUserOrderStatus &) const = default;
};

} // namespace socket_user_model

using socket_user_model::SocketUserOrderStatus;
