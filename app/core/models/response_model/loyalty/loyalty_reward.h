#pragma once

// A reward that the backend has unlocked for a customer, and the one definition of the money it takes
// off a bill.

#include "core/models/date_time.h"
#include "core/models/response_model/loyalty/loyalty_milestone.h"

namespace loyalty_response
{

struct LoyaltyReward {
    QString rewardId; // the identifier by which a bill, an order or an invoice applies the reward
    std::optional<QString> title;
    std::optional<QString> rewardType;
    std::optional<double> value;
    std::optional<double> maxDiscount;
    std::optional<QString> menuItemId;
    std::optional<QString> variantLabel;
    std::optional<QString> itemName;
    std::optional<int> quantity;
    int afterOrders = 0;
    int cycle = 0;
    QString status = QStringLiteral("available");
    std::optional<DateTime> unlockedAt;
    std::optional<DateTime> redeemedAt;
    std::optional<double> discountGiven;

    bool isFreeItem() const { return rewardType == u"free_item"; }

    // Rupees off `bill`, to two decimals: nothing for a free item or a bill of 0 or less; `value` for
    // "amount"; otherwise `value` percent of the bill, capped by `maxDiscount` only for "percentage";
    // never more than the bill. Halves round away from zero.
    double discountOn(double bill) const;

    // The reward described as a milestone, so that milestone texts describe rewards the same way.
    LoyaltyMilestone asMilestone() const;

    static LoyaltyReward fromJson(JsonView json);
    bool operator==(const LoyaltyReward &) const = default;
};

} // namespace loyalty_response

using loyalty_response::LoyaltyReward;
