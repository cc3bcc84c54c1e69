#pragma once

// The loyalty state of one staff order, with the reward applied to it.

#include "core/models/response_model/loyalty/loyalty_progress.h"

namespace loyalty_response
{

struct OrderLoyaltyApplied {
    QString rewardId;
    std::optional<QString> title;
    std::optional<QString> rewardType;
    double discount = 0; // rupees taken off the order

    static OrderLoyaltyApplied fromJson(JsonView json);
    bool operator==(const OrderLoyaltyApplied &) const = default;
};

struct OrderLoyalty {
    QString orderId;
    std::optional<OrderLoyaltyApplied> applied;
    // From the "customer" object: its name and masked mobile, and the object read as a progress.
    std::optional<QString> name;
    std::optional<QString> maskedMobile;
    std::optional<LoyaltyProgress> customer;

    static OrderLoyalty fromJson(JsonView json);
    bool operator==(const OrderLoyalty &) const = default;
};

} // namespace loyalty_response

using loyalty_response::OrderLoyalty;
using loyalty_response::OrderLoyaltyApplied;
