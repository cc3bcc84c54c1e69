/*
 * Binds the hourly and weekday figures to their JSON keys and joins the tables to the readers and
 * writers. HourlyData is the root: it leads to the two series, the period and the insights, and is
 * itself the data of the envelope instantiated last.
 */
#include "core/models/response_model/analytics/hourly_trends.h"

#include "core/models/json_rules_extra.h"
#include "core/models/response_model/analytics/analytics_envelope_impl.h"

using namespace json_rules;

namespace hourly_trends
{

namespace
{

constexpr auto kHourFields = std::tuple{
    field(&HourlyDataPoint::hour, "hour", integer),
    field(&HourlyDataPoint::orderCount, "orderCount", integer),
    field(&HourlyDataPoint::totalRevenue, "totalRevenue", money),
    field(&HourlyDataPoint::avgOrderValue, "avgOrderValue", money),
};

constexpr auto kDayFields = std::tuple{
    field(&DayOfWeekData::day, "day", integer),
    field(&DayOfWeekData::dayName, "dayName", text),
    field(&DayOfWeekData::orderCount, "orderCount", integer),
    field(&DayOfWeekData::totalRevenue, "totalRevenue", money),
};

constexpr auto kPeakFields = std::tuple{
    field(&PeakHour::hour, "hour", integer),
    field(&PeakHour::orderCount, "orderCount", integer),
    field(&PeakHour::revenue, "revenue", money),
};

// A record with a single field keeps the nesting of the JSON, where the busiest hour is found at
// insights, then peakHour, then hour.
constexpr auto kInsightFields = std::tuple{
    field(&HourlyInsights::peakHour, "peakHour", record),
};

// "hourlyData" is a series within the envelope's "data" object, not another name for that object.
constexpr auto kDataFields = std::tuple{
    field(&HourlyData::period, "period", record),
    field(&HourlyData::hourlyData, "hourlyData", listOf(record)),
    field(&HourlyData::dayOfWeekData, "dayOfWeekData", listOf(record)),
    field(&HourlyData::insights, "insights", record),
};

} // namespace

JSON_RECORD(HourlyDataPoint, kHourFields)
JSON_RECORD(DayOfWeekData, kDayFields)
JSON_RECORD(PeakHour, kPeakFields)
JSON_RECORD(HourlyInsights, kInsightFields)
JSON_RECORD(HourlyData, kDataFields)

} // namespace hourly_trends

// Matches the extern declaration in the header; without it the envelope's reader and writer would
// be undefined at link time.
template struct analytics_shapes::AnalyticsEnvelope<hourly_trends::HourlyData>;
