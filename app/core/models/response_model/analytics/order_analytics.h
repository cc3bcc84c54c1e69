#pragma once

// The order series of a period, one point per group and status, with the average order value per
// group, the orders per status and the totals.

#include "core/models/response_model/analytics/analytics_declarations.h"
#include "core/models/response_model/analytics/analytics_shapes.h"

#include <QList>

namespace order_analytics
{

struct OrderPeriod : SameShape<OrderPeriod, analytics_shapes::GroupedDateRange> {
};

struct OrderDate : SameShape<OrderDate, analytics_shapes::CalendarDate> {
};

struct StatusDistribution : SameShape<StatusDistribution, analytics_shapes::StatusCount> {
};

// The group of a point: its calendar date and order status.
struct TimeSeriesId {
    std::optional<OrderDate> date;
    std::optional<QString> status;

    static TimeSeriesId fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TimeSeriesId &) const = default;
};

struct OrderTimeSeries {
    std::optional<TimeSeriesId> id; // "_id"
    std::optional<int> count;
    std::optional<double> totalValue;

    static OrderTimeSeries fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const OrderTimeSeries &) const = default;
};

struct AvgOrderValue {
    std::optional<OrderDate> date;
    std::optional<double> avgValue;
    std::optional<int> count;

    static AvgOrderValue fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const AvgOrderValue &) const = default;
};

struct OrderMetrics {
    std::optional<int> totalOrders;
    std::optional<double> completionRate;

    static OrderMetrics fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const OrderMetrics &) const = default;
};

struct OrderData {
    std::optional<OrderPeriod> period;
    QList<OrderTimeSeries> timeSeries;
    QList<AvgOrderValue> avgOrderValue;
    QList<StatusDistribution> statusDistribution;
    std::optional<OrderMetrics> metrics;

    static OrderData fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const OrderData &) const = default;
};

} // namespace order_analytics

extern template struct analytics_shapes::AnalyticsEnvelope<order_analytics::OrderData>;
