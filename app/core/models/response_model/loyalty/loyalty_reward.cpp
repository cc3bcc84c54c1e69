/*
 * Reads a customer's reward, works out what it takes off a bill, and can present it as a
 * milestone. The discount is computed from the type, value and cap alone; the reward's status is
 * not looked at, so a caller that cares whether it is still available must check that itself.
 */
#include "core/models/response_model/loyalty/loyalty_reward.h"

#include "core/models/bill_money.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace loyalty_response
{

namespace
{

constexpr auto kRewardFields = std::tuple{
    field(&LoyaltyReward::rewardId, "rewardId", text),
    field(&LoyaltyReward::title, "title", text),
    field(&LoyaltyReward::rewardType, "rewardType", text),
    field(&LoyaltyReward::value, "value", money),
    field(&LoyaltyReward::maxDiscount, "maxDiscount", money),
    field(&LoyaltyReward::menuItemId, "menuItemId", text),
    field(&LoyaltyReward::variantLabel, "variantLabel", text),
    field(&LoyaltyReward::itemName, "itemName", text),
    field(&LoyaltyReward::quantity, "quantity", wholeNumber),
    field(&LoyaltyReward::afterOrders, "afterOrders", wholeNumber),
    field(&LoyaltyReward::cycle, "cycle", wholeNumber),
    field(&LoyaltyReward::status, "status", text),
    field(&LoyaltyReward::unlockedAt, "unlockedAt", anyDate),
    field(&LoyaltyReward::redeemedAt, "redeemedAt", anyDate),
    field(&LoyaltyReward::discountGiven, "discountGiven", money),
};

} // namespace

double LoyaltyReward::discountOn(double bill) const
{
    // A free item takes no money off through this method, and an empty or negative bill has
    // nothing to reduce.
    if (isFreeItem() || bill <= 0)
        return 0;
    const double amount = value.value_or(0);
    // A missing value counts as 0 and gives no discount. For 20 percent of a bill of 850 this
    // gives 850 * 20 / 100 = 170, which a cap of 100 then lowers to 100.
    double discount = rewardType == u"amount" ? amount : (bill * amount) / 100;
    if (rewardType == u"percentage" && maxDiscount && *maxDiscount > 0 && discount > *maxDiscount)
        discount = *maxDiscount;
    // The discount never exceeds the bill: 100 rupees off a bill of 80 gives 80. Rounding to paise
    // comes last, on the final amount.
    if (discount > bill)
        discount = bill;
    return BillMoney::roundedToPaise(discount);
}

LoyaltyMilestone LoyaltyReward::asMilestone() const
{
    // A reward has no minimum order value, so that is 0, and a missing type or quantity takes the
    // milestone's defaults. The initializers must keep the order in which LoyaltyMilestone
    // declares its members.
    return LoyaltyMilestone{
        .afterOrders = afterOrders,
        .minOrderValue = 0,
        .rewardType = rewardType.value_or(QStringLiteral("amount")),
        .value = value,
        .maxDiscount = maxDiscount,
        .menuItemId = menuItemId,
        .variantLabel = variantLabel,
        .itemName = itemName,
        .quantity = quantity.value_or(1),
    };
}

LoyaltyReward LoyaltyReward::fromJson(JsonView json)
{
    return readRecord<LoyaltyReward>(json, kRewardFields);
}

} // namespace loyalty_response
