/*
 * Reads the loyalty programme and its counters, and writes the programme back for an update; each
 * type has one field table, and the milestones inside are read and written by their own record
 * rules.
 */
#include "core/models/response_model/loyalty/loyalty_program.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace loyalty_response
{

namespace
{

constexpr auto kProgramFields = std::tuple{
    field(&LoyaltyProgram::isEnabled, "isEnabled", boolean),
    field(&LoyaltyProgram::countFrom, "countFrom", anyDate),
    field(&LoyaltyProgram::milestones, "milestones", listOf(record)),
    field(&LoyaltyProgram::updatedAt, "updatedAt", anyDate).readOnly(),
};

// The counts are whole numbers; only the discount is read as money, because it can have a
// fraction.
constexpr auto kStatsFields = std::tuple{
    field(&LoyaltyStats::rewardsUnlocked, "rewardsUnlocked", wholeNumber),
    field(&LoyaltyStats::rewardsRedeemed, "rewardsRedeemed", wholeNumber),
    field(&LoyaltyStats::discountGiven, "discountGiven", money),
    field(&LoyaltyStats::rewardsOutstanding, "rewardsOutstanding", wholeNumber),
    field(&LoyaltyStats::customers, "customers", wholeNumber),
    field(&LoyaltyStats::repeatCustomers, "repeatCustomers", wholeNumber),
};

} // namespace

JSON_RECORD(LoyaltyProgram, kProgramFields)

LoyaltyStats LoyaltyStats::fromJson(JsonView json)
{
    // LoyaltyStats declares no toJson, so its reader is written out here instead of coming from
    // JSON_RECORD.
    return readRecord<LoyaltyStats>(json, kStatsFields);
}

} // namespace loyalty_response
