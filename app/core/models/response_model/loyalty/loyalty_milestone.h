#pragma once

// One step of the visit-based loyalty programme: after a number of counted orders a reward unlocks.
// Reward types: "amount" (rupees off), "percentage" (percent off, optionally capped), "free_item".

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace loyalty_response
{

// The programme editor changes milestones in place and builds new ones from the nine fields.
struct LoyaltyMilestone {
    int afterOrders = 0;
    double minOrderValue = 0; // rupees an order must reach to count
    QString rewardType = QStringLiteral("amount");
    std::optional<double> value;       // rupees for "amount", percent for "percentage"
    std::optional<double> maxDiscount; // cap of a percentage reward; none, 0 or less: no cap
    std::optional<QString> menuItemId; // the free item
    std::optional<QString> variantLabel;
    std::optional<QString> itemName; // read, never written
    int quantity = 1;                // free items; 0 or none reads as 1

    bool isFreeItem() const { return rewardType == u"free_item"; }
    bool hasCap() const { return rewardType == u"percentage" && maxDiscount && *maxDiscount > 0; }

    static LoyaltyMilestone fromJson(JsonView json);
    // Writes "value" except for a free item, "maxDiscount" only for a capped percentage, and the item
    // keys only for a free item.
    Json toJson() const;
    bool operator==(const LoyaltyMilestone &) const = default;
};

} // namespace loyalty_response

using loyalty_response::LoyaltyMilestone;
