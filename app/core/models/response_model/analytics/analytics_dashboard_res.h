/*
 * Holds the dashboard figures as a tree of value records under DashboardData, which travels as the
 * data of an AnalyticsEnvelope. Period and StatusDistribution borrow shared shapes but remain
 * types of their own, so they do not mix with records of the same name in other answers. The other
 * records declare their own reader, writer and memberwise equality. Code that only passes the
 * answer on can use the forward declarations instead of this header.
 */
#pragma once

// The analytics dashboard of a period: headline figures, the change against the previous period,
// orders per status, payments per status and the best-selling items.

#include "core/models/response_model/analytics/analytics_declarations.h"
#include "core/models/response_model/analytics/analytics_shapes.h"

#include <QList>

namespace analytics_dashboard_res
{

struct Period : SameShape<Period, analytics_shapes::DateRange> {
};

struct RevenueBreakdown {
    // These amounts stay JsonNumber, unlike the average and the change figures below, which are
    // plain doubles.
    std::optional<JsonNumber> subTotal;
    std::optional<JsonNumber> taxes;
    std::optional<JsonNumber> serviceCharge;
    std::optional<JsonNumber> discount;
    std::optional<JsonNumber> appliedCharges;

    static RevenueBreakdown fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const RevenueBreakdown &) const = default;
};

struct Summary {
    std::optional<JsonNumber> totalRevenue;
    // A count, yet held as JsonNumber, whereas the counts per payment status and per item are int.
    std::optional<JsonNumber> totalOrders;
    std::optional<double> avgOrderValue;
    std::optional<RevenueBreakdown> revenueBreakdown;

    static Summary fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Summary &) const = default;
};

struct PreviousPeriod {
    std::optional<JsonNumber> totalRevenue;
    std::optional<JsonNumber> totalOrders;

    static PreviousPeriod fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PreviousPeriod &) const = default;
};

struct Comparison {
    std::optional<double> revenueChange; // percent, negative for a fall
    std::optional<double> ordersChange;
    // Carries the earlier period's own totals, so they need not be worked back from the
    // percentages.
    std::optional<PreviousPeriod> previousPeriod;

    static Comparison fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Comparison &) const = default;
};

struct StatusDistribution : SameShape<StatusDistribution, analytics_shapes::StatusCount> {
};

struct PaymentStatus {
    std::optional<QString> id; // "_id": "paid", "pending", "failed" …
    std::optional<int> count;
    std::optional<JsonNumber> amount;

    static PaymentStatus fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentStatus &) const = default;
};

struct TopItem {
    std::optional<QString> id; // "_id"
    std::optional<int> totalQuantity;
    std::optional<JsonNumber> totalRevenue;
    std::optional<QString> itemName;

    static TopItem fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TopItem &) const = default;
};

struct DashboardData {
    std::optional<Period> period;
    std::optional<Summary> summary;
    std::optional<Comparison> comparison;
    // The three lists are not optional: a period without entries and an answer without the key
    // look the same here.
    QList<StatusDistribution> statusDistribution;
    QList<PaymentStatus> paymentStatus;
    QList<TopItem> topItems;

    static DashboardData fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const DashboardData &) const = default;
};

} // namespace analytics_dashboard_res

// Has to follow the full definition of DashboardData, since the envelope holds it in an optional,
// which needs a complete type. It also keeps including files from instantiating the envelope's
// reader and writer themselves.
extern template struct analytics_shapes::AnalyticsEnvelope<analytics_dashboard_res::DashboardData>;
