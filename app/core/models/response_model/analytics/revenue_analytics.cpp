/*
 * Ties the revenue series to its JSON keys, one table per type, used for both reading and writing.
 * RevenueData is the root and reaches the points and payment methods through list rules, while the
 * envelope around it is instantiated at the end.
 */
#include "core/models/response_model/analytics/revenue_analytics.h"

#include "core/models/json_rules_extra.h"
#include "core/models/response_model/analytics/analytics_envelope_impl.h"

using namespace json_rules;

namespace revenue_analytics
{

namespace
{

// The date of a point is a nested object, not a date text, hence the record rule.
constexpr auto kPointFields = std::tuple{
    field(&TimeSeries::date, "date", record),
    field(&TimeSeries::totalRevenue, "totalRevenue", money),
    field(&TimeSeries::subTotal, "subTotal", money),
    field(&TimeSeries::taxes, "taxes", money),
    field(&TimeSeries::serviceCharge, "serviceCharge", money),
    field(&TimeSeries::tableCharge, "tableCharge", money),
    field(&TimeSeries::discount, "discount", money),
    field(&TimeSeries::orderCount, "orderCount", integer),
};

constexpr auto kMethodFields = std::tuple{
    field(&PaymentMethodRevenue::id, "_id", text),
    field(&PaymentMethodRevenue::totalRevenue, "totalRevenue", money),
    field(&PaymentMethodRevenue::count, "count", integer),
};

// Tax elements pass through the raw rule, so their shape is not checked here and no type has to
// follow the backend's changes.
constexpr auto kDataFields = std::tuple{
    field(&RevenueData::period, "period", record),
    field(&RevenueData::timeSeries, "timeSeries", listOf(record)),
    field(&RevenueData::paymentMethodRevenue, "paymentMethodRevenue", listOf(record)),
    field(&RevenueData::taxBreakdown, "taxBreakdown", listOf(raw)),
};

} // namespace

JSON_RECORD(TimeSeries, kPointFields)
JSON_RECORD(PaymentMethodRevenue, kMethodFields)
JSON_RECORD(RevenueData, kDataFields)

} // namespace revenue_analytics

template struct analytics_shapes::AnalyticsEnvelope<revenue_analytics::RevenueData>;
