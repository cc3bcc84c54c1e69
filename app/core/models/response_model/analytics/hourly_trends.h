/*
 * Holds two independent series over one period, by hour and by weekday, together with the peak
 * hour, all under HourlyData. The answer itself is the envelope around it. No member is computed
 * here: the averages and the peak are values of the answer, and nothing checks them against the
 * series.
 */
#pragma once

// The orders and revenue of a period by hour of the day and by day of the week, and the busiest hour.

#include "core/models/response_model/analytics/analytics_declarations.h"
#include "core/models/response_model/analytics/analytics_shapes.h"

#include <QList>

namespace hourly_trends
{

struct HourlyPeriod : SameShape<HourlyPeriod, analytics_shapes::DateRange> {
};

struct HourlyDataPoint {
    std::optional<int> hour; // 0 to 23
    std::optional<int> orderCount;
    std::optional<double> totalRevenue;
    std::optional<double> avgOrderValue;

    static HourlyDataPoint fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const HourlyDataPoint &) const = default;
};

struct DayOfWeekData {
    // Pair it with dayName for display instead of assuming which weekday a number means.
    std::optional<int> day; // as the backend numbers the weekdays
    std::optional<QString> dayName;
    std::optional<int> orderCount;
    std::optional<double> totalRevenue;

    static DayOfWeekData fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const DayOfWeekData &) const = default;
};

// Not interchangeable with HourlyDataPoint: its amount is called revenue, not totalRevenue, and it
// has no average.
struct PeakHour {
    std::optional<int> hour;
    std::optional<int> orderCount;
    std::optional<double> revenue;

    static PeakHour fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PeakHour &) const = default;
};

struct HourlyInsights {
    std::optional<PeakHour> peakHour;

    static HourlyInsights fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const HourlyInsights &) const = default;
};

struct HourlyData {
    std::optional<HourlyPeriod> period;
    QList<HourlyDataPoint> hourlyData;
    QList<DayOfWeekData> dayOfWeekData;
    // Two optionals lie between here and the peak hour, so both insights and its peakHour must be
    // tested before use.
    std::optional<HourlyInsights> insights;

    static HourlyData fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const HourlyData &) const = default;
};

} // namespace hourly_trends

extern template struct analytics_shapes::AnalyticsEnvelope<hourly_trends::HourlyData>;
