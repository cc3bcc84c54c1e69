/*
 * Reads the loyalty state of a staff order, and the reward applied to it, through one field table
 * per struct. Neither table serves a writer.
 */
#include "core/models/response_model/loyalty/order_loyalty.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace loyalty_response
{

namespace
{

constexpr auto kAppliedFields = std::tuple{
    field(&OrderLoyaltyApplied::rewardId, "rewardId", text),
    field(&OrderLoyaltyApplied::title, "title", text),
    field(&OrderLoyaltyApplied::rewardType, "rewardType", text),
    field(&OrderLoyaltyApplied::discount, "discount", money),
};

// The "customer" object is used twice: whole, as a LoyaltyProgress, and again for the name and
// masked mobile that sit directly on OrderLoyalty. The two entries under "charges" name no member,
// so the amounts they check are not kept in the result.
constexpr auto kOrderFields = std::tuple{
    field(&OrderLoyalty::orderId, "orderId", text),
    field(&OrderLoyalty::applied, "applied", record),
    field(&OrderLoyalty::customer, "customer", record),
    flattened("customer",
              std::tuple{
                  field(&OrderLoyalty::name, "name", text),
                  field(&OrderLoyalty::maskedMobile, "maskedMobile", text),
              }),
    flattened("charges",
              std::tuple{
                  checked<double>("grandTotal", money),
                  checked<double>("loyaltyDiscount", money),
              }),
};

} // namespace

OrderLoyaltyApplied OrderLoyaltyApplied::fromJson(JsonView json)
{
    return readRecord<OrderLoyaltyApplied>(json, kAppliedFields);
}

OrderLoyalty OrderLoyalty::fromJson(JsonView json)
{
    return readRecord<OrderLoyalty>(json, kOrderFields);
}

} // namespace loyalty_response
