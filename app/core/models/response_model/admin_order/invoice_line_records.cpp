/*
 * Maps JSON keys to the members of the line and charge templates and emits the code for both
 * invoice families. The header declares the same four instantiations extern, so other files link
 * to the ones made here; a further family needs its entries in both places.
 */
#include "core/models/response_model/admin_order/invoice_line_records.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace invoice_line_records
{

namespace
{

// The table is itself a template because the member pointers of two Line instantiations have
// different types. isLoyaltyReward is a plain bool without an empty state, and it alone carries
// whenSet.
template <class F>
constexpr auto kLineFields = std::tuple{
    field(&Line<F>::orderId, "orderId", text),
    field(&Line<F>::menuItemId, "menuItemId", text),
    field(&Line<F>::name, "name", text),
    field(&Line<F>::variantLabel, "variantLabel", text),
    field(&Line<F>::quantity, "quantity", wholeNumber),
    field(&Line<F>::priceAtOrderTime, "priceAtOrderTime", money),
    field(&Line<F>::isLoyaltyReward, "isLoyaltyReward", flag).whenSet(),
    field(&Line<F>::total, "total", money),
};

template <class F>
constexpr auto kAppliedChargeFields = std::tuple{
    field(&AppliedCharge<F>::name, "name", text),     field(&AppliedCharge<F>::type, "type", text),
    field(&AppliedCharge<F>::value, "value", number), field(&AppliedCharge<F>::amount, "amount", money),
    field(&AppliedCharge<F>::id, "_id", text),
};

} // namespace

JSON_TEMPLATE_RECORD(Line, kLineFields)
JSON_TEMPLATE_RECORD(AppliedCharge, kAppliedChargeFields)

template struct Line<create_invoice_response::Family>;
template struct Line<get_invoice_res::Family>;
template struct AppliedCharge<create_invoice_response::Family>;
template struct AppliedCharge<get_invoice_res::Family>;

} // namespace invoice_line_records
