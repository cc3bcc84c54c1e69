/*
 * Holds a period's payment figures as plain values that are read from JSON, compared and written
 * back. PaymentData is the root: it owns the two lists and the optional period and metrics, and
 * its reading and writing reach the nested types. Single values are optional, so a figure that is
 * absent stays distinct from zero.
 */
#pragma once

// The payments of a period per payment method and per payment status, with the completion rate and
// the payments still pending.

#include "core/models/response_model/analytics/analytics_declarations.h"
#include "core/models/response_model/analytics/analytics_shapes.h"

#include <QList>

namespace payment_stats
{

struct PaymentPeriod : SameShape<PaymentPeriod, analytics_shapes::DateRange> {
};

// Equality is memberwise, so amounts are compared as exact doubles and two empty members count as
// equal.
struct PaymentMethodStat {
    std::optional<QString> method; // "cash", "upi", "card", "online" …
    std::optional<int> count;
    std::optional<double> totalAmount;
    std::optional<double> avgTransactionValue;

    static PaymentMethodStat fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentMethodStat &) const = default;
};

struct PaymentStatusStat {
    std::optional<QString> status; // "paid", "pending", "failed" …
    std::optional<int> count;
    std::optional<double> totalAmount;

    static PaymentStatusStat fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentStatusStat &) const = default;
};

struct PendingPayments {
    std::optional<int> count;
    std::optional<double> totalAmount;

    static PendingPayments fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PendingPayments &) const = default;
};

struct PaymentMetrics {
    std::optional<double> paymentCompletionRate; // percent
    std::optional<PendingPayments> pendingPayments;

    static PaymentMetrics fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentMetrics &) const = default;
};

struct PaymentData {
    std::optional<PaymentPeriod> period;
    // The lists are not optional: once read, a missing list and an empty one look the same.
    QList<PaymentMethodStat> paymentMethodStats;
    QList<PaymentStatusStat> paymentStatusStats;
    std::optional<PaymentMetrics> metrics;

    static PaymentData fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentData &) const = default;
};

} // namespace payment_stats

// Keeps including files from instantiating the envelope themselves; the one instantiation is in
// payment_stats.cpp.
extern template struct analytics_shapes::AnalyticsEnvelope<payment_stats::PaymentData>;
