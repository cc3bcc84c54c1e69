#pragma once

// One customer's standing in one restaurant's loyalty programme.

#include "core/models/response_model/loyalty/loyalty_reward.h"

#include <QList>

namespace loyalty_response
{

// One of the customer's recent orders.
struct LoyaltyCountedOrder {
    QString orderId;
    std::optional<QString> orderNumber;
    std::optional<DateTime> billedAt;
    double bill = 0;
    bool counted = false;

    static LoyaltyCountedOrder fromJson(JsonView json);
    bool operator==(const LoyaltyCountedOrder &) const = default;
};

struct LoyaltyRestaurant {
    QString restaurantId;
    std::optional<QString> name;
    std::optional<QString> logoUrl;

    static LoyaltyRestaurant fromJson(JsonView json);
    bool operator==(const LoyaltyRestaurant &) const = default;
};

struct LoyaltyProgress {
    QString mobile;
    std::optional<QString> customerName;
    bool isEnabled = false;
    QList<LoyaltyMilestone> milestones; // in the backend's order
    int totalOrders = 0;
    int cycleLength = 0;
    int cycle = 0;
    int ordersInCycle = 0;
    std::optional<LoyaltyMilestone> nextMilestone;
    std::optional<int> ordersToNext;
    double nextOrderMinValue = 0;
    QList<LoyaltyReward> availableRewards;
    QList<LoyaltyReward> reservedRewards;
    QList<LoyaltyReward> redeemedRewards;
    std::optional<LoyaltyRestaurant> restaurant;
    QList<LoyaltyCountedOrder> recentOrders;

    // The fill of the progress bar, 0 to 1: the orders of the cycle counted from the milestone before
    // the next one (or from 0) over the orders between the two.
    double progressToNext() const;

    static LoyaltyProgress fromJson(JsonView json);
    bool operator==(const LoyaltyProgress &) const = default;
};

} // namespace loyalty_response

using loyalty_response::LoyaltyCountedOrder;
using loyalty_response::LoyaltyProgress;
using loyalty_response::LoyaltyRestaurant;
