/*
 * Fills one row of the loyalty customer list from a JSON object by way of a single field table;
 * the row is only read, so there is no toJson.
 */
#include "core/models/response_model/loyalty/loyalty_customer_row.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace loyalty_response
{

namespace
{

// "availableRewards" is read as a whole number here, whereas the table of LoyaltyProgress reads
// the same key as a list of records. "ordersToNext" goes into an optional, so a row without a next
// step need not look like one with 0 orders left.
constexpr auto kCustomerRowFields = std::tuple{
    field(&LoyaltyCustomerRow::mobile, "mobile", text),
    field(&LoyaltyCustomerRow::name, "name", text),
    field(&LoyaltyCustomerRow::billedOrders, "billedOrders", wholeNumber),
    field(&LoyaltyCustomerRow::lastOrderAt, "lastOrderAt", anyDate),
    field(&LoyaltyCustomerRow::countedOrders, "countedOrders", wholeNumber),
    field(&LoyaltyCustomerRow::ordersInCycle, "ordersInCycle", wholeNumber),
    field(&LoyaltyCustomerRow::nextMilestone, "nextMilestone", record),
    field(&LoyaltyCustomerRow::ordersToNext, "ordersToNext", wholeNumber),
    field(&LoyaltyCustomerRow::availableRewards, "availableRewards", wholeNumber),
    field(&LoyaltyCustomerRow::redeemedRewards, "redeemedRewards", wholeNumber),
};

} // namespace

LoyaltyCustomerRow LoyaltyCustomerRow::fromJson(JsonView json)
{
    return readRecord<LoyaltyCustomerRow>(json, kCustomerRowFields);
}

} // namespace loyalty_response
