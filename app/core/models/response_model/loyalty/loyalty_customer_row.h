#pragma once

// One row of the staff's list of loyalty customers.

#include "core/models/date_time.h"
#include "core/models/response_model/loyalty/loyalty_milestone.h"

namespace loyalty_response
{

struct LoyaltyCustomerRow {
    QString mobile;
    std::optional<QString> name;
    int billedOrders = 0;
    std::optional<DateTime> lastOrderAt;
    int countedOrders = 0;
    int ordersInCycle = 0;
    std::optional<LoyaltyMilestone> nextMilestone;
    std::optional<int> ordersToNext;
    int availableRewards = 0; // a number of rewards here, not a list
    int redeemedRewards = 0;

    static LoyaltyCustomerRow fromJson(JsonView json);
    bool operator==(const LoyaltyCustomerRow &) const = default;
};

} // namespace loyalty_response

using loyalty_response::LoyaltyCustomerRow;
