#pragma once

// The revenue series of a period, one point per group, with the revenue per payment method.

#include "core/models/response_model/analytics/analytics_declarations.h"
#include "core/models/response_model/analytics/analytics_shapes.h"

#include <QList>

namespace revenue_analytics
{

struct RevenuePeriod : SameShape<RevenuePeriod, analytics_shapes::GroupedDateRange> {
};

struct DateInfo : SameShape<DateInfo, analytics_shapes::CalendarDate> {
};

struct TimeSeries {
    std::optional<DateInfo> date;
    std::optional<double> totalRevenue;
    std::optional<double> subTotal;
    std::optional<double> taxes;
    std::optional<double> serviceCharge;
    std::optional<double> tableCharge;
    std::optional<double> discount;
    std::optional<int> orderCount;

    static TimeSeries fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TimeSeries &) const = default;
};

struct PaymentMethodRevenue {
    std::optional<QString> id; // "_id": "cash", "upi", "card", "online" …
    std::optional<double> totalRevenue;
    std::optional<int> count;

    static PaymentMethodRevenue fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentMethodRevenue &) const = default;
};

struct RevenueData {
    std::optional<RevenuePeriod> period;
    QList<TimeSeries> timeSeries;
    QList<PaymentMethodRevenue> paymentMethodRevenue;
    QList<Json> taxBreakdown; // the backend's elements, whatever their kind, kept as they came

    static RevenueData fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const RevenueData &) const = default;
};

} // namespace revenue_analytics

extern template struct analytics_shapes::AnalyticsEnvelope<revenue_analytics::RevenueData>;
