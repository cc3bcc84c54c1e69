#pragma once

// The restaurant's loyalty programme as the staff edit it, and its counters.

#include "core/models/date_time.h"
#include "core/models/response_model/loyalty/loyalty_milestone.h"

#include <QList>

namespace loyalty_response
{

struct LoyaltyProgram {
    bool isEnabled = false;
    std::optional<DateTime> countFrom;  // orders count from this date on
    QList<LoyaltyMilestone> milestones; // in the backend's order
    std::optional<DateTime> updatedAt;  // read, never written

    static LoyaltyProgram fromJson(JsonView json);
    // "isEnabled", "countFrom" and "milestones", the body of the programme update.
    Json toJson() const;
    bool operator==(const LoyaltyProgram &) const = default;
};

struct LoyaltyStats {
    int rewardsUnlocked = 0;
    int rewardsRedeemed = 0;
    double discountGiven = 0; // rupees
    int rewardsOutstanding = 0;
    int customers = 0;
    int repeatCustomers = 0;

    static LoyaltyStats fromJson(JsonView json);
    bool operator==(const LoyaltyStats &) const = default;
};

} // namespace loyalty_response

using loyalty_response::LoyaltyProgram;
using loyalty_response::LoyaltyStats;
