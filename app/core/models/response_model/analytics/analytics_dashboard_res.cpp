/*
 * Describes the dashboard figures as tables of JSON key, member and conversion rule, one table per
 * record, and joins them to the readers and writers. DashboardData sits at the top and reaches the
 * other records through its fields; the envelope instantiated at the end wraps it. Period and
 * StatusDistribution have no table here because they take their reader and writer from the shared
 * shapes.
 */
#include "core/models/response_model/analytics/analytics_dashboard_res.h"

#include "core/models/json_rules_extra.h"
#include "core/models/response_model/analytics/analytics_envelope_impl.h"

using namespace json_rules;

namespace analytics_dashboard_res
{

namespace
{

constexpr auto kBreakdownFields = std::tuple{
    field(&RevenueBreakdown::subTotal, "subTotal", number),
    field(&RevenueBreakdown::taxes, "taxes", number),
    field(&RevenueBreakdown::serviceCharge, "serviceCharge", number),
    field(&RevenueBreakdown::discount, "discount", number),
    field(&RevenueBreakdown::appliedCharges, "appliedCharges", number),
};

// The rule has to suit the member's type: the totals are JsonNumber and use number, while the
// average is a double and uses money.
constexpr auto kSummaryFields = std::tuple{
    field(&Summary::totalRevenue, "totalRevenue", number),
    field(&Summary::totalOrders, "totalOrders", number),
    field(&Summary::avgOrderValue, "avgOrderValue", money),
    field(&Summary::revenueBreakdown, "revenueBreakdown", record),
};

constexpr auto kPreviousFields = std::tuple{
    field(&PreviousPeriod::totalRevenue, "totalRevenue", number),
    field(&PreviousPeriod::totalOrders, "totalOrders", number),
};

constexpr auto kComparisonFields = std::tuple{
    field(&Comparison::revenueChange, "revenueChange", money),
    field(&Comparison::ordersChange, "ordersChange", money),
    field(&Comparison::previousPeriod, "previousPeriod", record),
};

// The payments are grouped by status, so the group key "_id" holds the status text and not a
// record identifier.
constexpr auto kPaymentStatusFields = std::tuple{
    field(&PaymentStatus::id, "_id", text),
    field(&PaymentStatus::count, "count", integer),
    field(&PaymentStatus::amount, "amount", number),
};

constexpr auto kTopItemFields = std::tuple{
    field(&TopItem::id, "_id", text),
    field(&TopItem::totalQuantity, "totalQuantity", integer),
    field(&TopItem::totalRevenue, "totalRevenue", number),
    field(&TopItem::itemName, "itemName", text),
};

// A single nested object uses record and fills an optional; an array uses listOf(record) and fills
// a QList.
constexpr auto kDataFields = std::tuple{
    field(&DashboardData::period, "period", record),
    field(&DashboardData::summary, "summary", record),
    field(&DashboardData::comparison, "comparison", record),
    field(&DashboardData::statusDistribution, "statusDistribution", listOf(record)),
    field(&DashboardData::paymentStatus, "paymentStatus", listOf(record)),
    field(&DashboardData::topItems, "topItems", listOf(record)),
};

} // namespace

JSON_RECORD(RevenueBreakdown, kBreakdownFields)
JSON_RECORD(Summary, kSummaryFields)
JSON_RECORD(PreviousPeriod, kPreviousFields)
JSON_RECORD(Comparison, kComparisonFields)
JSON_RECORD(PaymentStatus, kPaymentStatusFields)
JSON_RECORD(TopItem, kTopItemFields)
JSON_RECORD(DashboardData, kDataFields)

} // namespace analytics_dashboard_res

// Stands outside the namespace above because an explicit instantiation must be placed in a
// namespace that encloses its template. It needs the bodies from analytics_envelope_impl.h, and it
// provides the code that the header's extern declaration promises.
template struct analytics_shapes::AnalyticsEnvelope<analytics_dashboard_res::DashboardData>;
