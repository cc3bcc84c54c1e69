/*
 * Binds the order series, averages, status counts and totals to their JSON keys, with OrderData as
 * the root inside the envelope. The period, calendar dates and status counts take their reading
 * and writing from the shared shapes, so they have no table here.
 */
#include "core/models/response_model/analytics/order_analytics.h"

#include "core/models/json_rules_extra.h"
#include "core/models/response_model/analytics/analytics_envelope_impl.h"

using namespace json_rules;

namespace order_analytics
{

namespace
{

// The date is an object of year, month and day, not a date text, hence record and not date.
constexpr auto kGroupFields = std::tuple{
    field(&TimeSeriesId::date, "date", record),
    field(&TimeSeriesId::status, "status", text),
};

constexpr auto kPointFields = std::tuple{
    field(&OrderTimeSeries::id, "_id", record),
    field(&OrderTimeSeries::count, "count", integer),
    field(&OrderTimeSeries::totalValue, "totalValue", money),
};

// The date lies directly on the entry here, whereas a point of the series has it one level down,
// under "_id".
constexpr auto kAverageFields = std::tuple{
    field(&AvgOrderValue::date, "date", record),
    field(&AvgOrderValue::avgValue, "avgValue", money),
    field(&AvgOrderValue::count, "count", integer),
};

// completionRate shares the money rule with the amounts because it too is held as a double.
constexpr auto kMetricsFields = std::tuple{
    field(&OrderMetrics::totalOrders, "totalOrders", integer),
    field(&OrderMetrics::completionRate, "completionRate", money),
};

constexpr auto kDataFields = std::tuple{
    field(&OrderData::period, "period", record),
    field(&OrderData::timeSeries, "timeSeries", listOf(record)),
    field(&OrderData::avgOrderValue, "avgOrderValue", listOf(record)),
    field(&OrderData::statusDistribution, "statusDistribution", listOf(record)),
    field(&OrderData::metrics, "metrics", record),
};

} // namespace

JSON_RECORD(TimeSeriesId, kGroupFields)
JSON_RECORD(OrderTimeSeries, kPointFields)
JSON_RECORD(AvgOrderValue, kAverageFields)
JSON_RECORD(OrderMetrics, kMetricsFields)
JSON_RECORD(OrderData, kDataFields)

} // namespace order_analytics

template struct analytics_shapes::AnalyticsEnvelope<order_analytics::OrderData>;
