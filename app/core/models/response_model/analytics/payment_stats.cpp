/*
 * Ties the payment figures to their JSON keys. Each table pairs a member with its key and a value
 * rule, and JSON_RECORD turns the table into the type's reading and writing, so both directions
 * share one list of keys. Records nest from PaymentData down through the metrics to the pending
 * payments.
 */
#include "core/models/response_model/analytics/payment_stats.h"

#include "core/models/json_rules_extra.h"
#include "core/models/response_model/analytics/analytics_envelope_impl.h"

using namespace json_rules;

namespace payment_stats
{

namespace
{

constexpr auto kMethodFields = std::tuple{
    field(&PaymentMethodStat::method, "method", text),
    field(&PaymentMethodStat::count, "count", integer),
    field(&PaymentMethodStat::totalAmount, "totalAmount", money),
    field(&PaymentMethodStat::avgTransactionValue, "avgTransactionValue", money),
};

constexpr auto kStatusFields = std::tuple{
    field(&PaymentStatusStat::status, "status", text),
    field(&PaymentStatusStat::count, "count", integer),
    field(&PaymentStatusStat::totalAmount, "totalAmount", money),
};

constexpr auto kPendingFields = std::tuple{
    field(&PendingPayments::count, "count", integer),
    field(&PendingPayments::totalAmount, "totalAmount", money),
};

// The completion rate is a percentage but goes through the same money rule as the amounts, as both
// are doubles.
constexpr auto kMetricsFields = std::tuple{
    field(&PaymentMetrics::paymentCompletionRate, "paymentCompletionRate", money),
    field(&PaymentMetrics::pendingPayments, "pendingPayments", record),
};

constexpr auto kDataFields = std::tuple{
    field(&PaymentData::period, "period", record),
    field(&PaymentData::paymentMethodStats, "paymentMethodStats", listOf(record)),
    field(&PaymentData::paymentStatusStats, "paymentStatusStats", listOf(record)),
    field(&PaymentData::metrics, "metrics", record),
};

} // namespace

JSON_RECORD(PaymentMethodStat, kMethodFields)
JSON_RECORD(PaymentStatusStat, kStatusFields)
JSON_RECORD(PendingPayments, kPendingFields)
JSON_RECORD(PaymentMetrics, kMetricsFields)
JSON_RECORD(PaymentData, kDataFields)

} // namespace payment_stats

// Emits the envelope's code for this data type once; the extern declaration in the header makes
// other users link to it.
template struct analytics_shapes::AnalyticsEnvelope<payment_stats::PaymentData>;
