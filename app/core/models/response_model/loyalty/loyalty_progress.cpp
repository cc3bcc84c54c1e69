/*
 * Reads a customer's loyalty standing through three field tables and works out how full the
 * progress bar is. The counts, such as the orders in the cycle and the orders to the next step,
 * are taken as sent and not recalculated. The bar is computed on each call from the next
 * milestone, the milestone list and the orders in the cycle, so it follows any later change to
 * them.
 */
#include "core/models/response_model/loyalty/loyalty_progress.h"

#include "core/models/json_rules_extra.h"

#include <algorithm>

using namespace json_rules;

namespace loyalty_response
{

namespace
{

constexpr auto kCountedOrderFields = std::tuple{
    field(&LoyaltyCountedOrder::orderId, "orderId", text),
    field(&LoyaltyCountedOrder::orderNumber, "orderNumber", text),
    field(&LoyaltyCountedOrder::billedAt, "billedAt", anyDate),
    field(&LoyaltyCountedOrder::bill, "bill", money),
    field(&LoyaltyCountedOrder::counted, "counted", boolean),
};

constexpr auto kRestaurantFields = std::tuple{
    field(&LoyaltyRestaurant::restaurantId, "restaurantId", text),
    field(&LoyaltyRestaurant::name, "name", text),
    field(&LoyaltyRestaurant::logoUrl, "logoUrl", text),
};

constexpr auto kProgressFields = std::tuple{
    field(&LoyaltyProgress::mobile, "mobile", text),
    field(&LoyaltyProgress::customerName, "customerName", text),
    field(&LoyaltyProgress::isEnabled, "isEnabled", boolean),
    field(&LoyaltyProgress::milestones, "milestones", listOf(record)),
    field(&LoyaltyProgress::totalOrders, "totalOrders", wholeNumber),
    field(&LoyaltyProgress::cycleLength, "cycleLength", wholeNumber),
    field(&LoyaltyProgress::cycle, "cycle", wholeNumber),
    field(&LoyaltyProgress::ordersInCycle, "ordersInCycle", wholeNumber),
    field(&LoyaltyProgress::nextMilestone, "nextMilestone", record),
    field(&LoyaltyProgress::ordersToNext, "ordersToNext", wholeNumber),
    field(&LoyaltyProgress::nextOrderMinValue, "nextOrderMinValue", money),
    field(&LoyaltyProgress::availableRewards, "availableRewards", listOf(record)),
    field(&LoyaltyProgress::reservedRewards, "reservedRewards", listOf(record)),
    field(&LoyaltyProgress::redeemedRewards, "redeemedRewards", listOf(record)),
    field(&LoyaltyProgress::restaurant, "restaurant", record),
    field(&LoyaltyProgress::recentOrders, "recentOrders", listOf(record)),
};

} // namespace

double LoyaltyProgress::progressToNext() const
{
    // Without a next milestone, or with one at 0 orders, there is no distance to measure, so the
    // bar stays empty.
    if (!nextMilestone || nextMilestone->afterOrders <= 0)
        return 0;
    const int target = nextMilestone->afterOrders;
    int base = 0;
    // The list need not be sorted, so all of it is searched for the highest step below the target.
    // With steps 10, 3 and 5 and a target of 10, base ends at 5; with no lower step it stays 0.
    for (const LoyaltyMilestone &milestone : milestones) {
        if (milestone.afterOrders < target)
            base = std::max(base, milestone.afterOrders);
    }
    const int span = target - base;
    if (span <= 0)
        return 0;
    // From base 5 to target 10, 7 orders give (7 - 5) / 5 = 0.4; without the cast the integer
    // division would give 0. The clamp handles counts outside the stretch: 4 orders give -0.2,
    // shown as 0, and 12 give 1.4, shown as 1.
    return std::clamp(static_cast<double>(ordersInCycle - base) / span, 0.0, 1.0);
}

LoyaltyCountedOrder LoyaltyCountedOrder::fromJson(JsonView json)
{
    return readRecord<LoyaltyCountedOrder>(json, kCountedOrderFields);
}

LoyaltyRestaurant LoyaltyRestaurant::fromJson(JsonView json)
{
    return readRecord<LoyaltyRestaurant>(json, kRestaurantFields);
}

LoyaltyProgress LoyaltyProgress::fromJson(JsonView json)
{
    return readRecord<LoyaltyProgress>(json, kProgressFields);
}

} // namespace loyalty_response
