/*
 * Reads and writes one loyalty milestone through a single field table, where conditions on the
 * reward type decide which keys are written. Reading takes the keys whatever the type is, then
 * puts the quantity right. Writing asks isFreeItem and hasCap about the current state, so a
 * milestone edited from one type to another does not send the old type's leftovers.
 */
#include "core/models/response_model/loyalty/loyalty_milestone.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace loyalty_response
{

namespace
{

constexpr auto isFreeItem = [](const LoyaltyMilestone &m) { return m.isFreeItem(); };
constexpr auto isNotFreeItem = [](const LoyaltyMilestone &m) { return !m.isFreeItem(); };
constexpr auto hasCap = [](const LoyaltyMilestone &m) { return m.hasCap(); };

constexpr auto kMilestoneFields = std::tuple{
    field(&LoyaltyMilestone::afterOrders, "afterOrders", wholeNumber),
    field(&LoyaltyMilestone::minOrderValue, "minOrderValue", money),
    checked<QString>("title", text),
    field(&LoyaltyMilestone::rewardType, "rewardType", text),
    writtenWhen(isNotFreeItem, field(&LoyaltyMilestone::value, "value", money)),
    writtenWhen(hasCap, field(&LoyaltyMilestone::maxDiscount, "maxDiscount", money)),
    writtenWhen(isFreeItem, field(&LoyaltyMilestone::menuItemId, "menuItemId", text)),
    writtenWhen(isFreeItem, field(&LoyaltyMilestone::variantLabel, "variantLabel", text)),
    field(&LoyaltyMilestone::itemName, "itemName", text).readOnly(),
    writtenWhen(isFreeItem, field(&LoyaltyMilestone::quantity, "quantity", wholeNumber)),
};

} // namespace

LoyaltyMilestone LoyaltyMilestone::fromJson(JsonView json)
{
    auto milestone = readRecord<LoyaltyMilestone>(json, kMilestoneFields);
    // A free item always means at least one piece: a quantity sent as 0 becomes 1, while 2 stays
    // 2.
    if (milestone.quantity == 0)
        milestone.quantity = 1;
    return milestone;
}

Json LoyaltyMilestone::toJson() const
{
    return writeRecord(*this, kMilestoneFields);
}

} // namespace loyalty_response
