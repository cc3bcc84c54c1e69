/*
 * Turns the dashboard's raw counts and amounts into finished texts, fractions and colours, so the
 * cards only have to draw them. Status lists first become buckets through bucketsOf, and
 * distribution then works out each bucket's share of their sum. The revenue breakdown takes its
 * own path, with missing amounts counted as 0.
 */
#include "features/admin/analytics/view/charts/distribution_layout.h"

#include "features/admin/analytics/view/analytics_labels.h"
#include "features/admin/analytics/view/charts/chart_scale.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/translator.h"

namespace DistributionLayout
{

namespace
{

double amount(const std::optional<JsonNumber> &value)
{
    return value ? value->toDouble() : 0.0;
}

// A missing id is treated as an empty one and a missing count as 0, so every entry keeps its row.
// The colour is looked up by the raw id, not by the formatted label.
template <class List, class Colour> QList<Bucket> bucketsOf(const List &list, Colour colour)
{
    QList<Bucket> buckets;
    for (const auto &entry : list) {
        const QString id = entry.id.value_or(QString());
        buckets.append({AnalyticsLabels::formatStatus(id), entry.count.value_or(0), colour(id)});
    }
    return buckets;
}

} // namespace

Distribution distribution(const QList<Bucket> &buckets)
{
    int total = 0;
    for (const Bucket &bucket : buckets)
        total += bucket.value;
    Distribution result;
    if (total > 0)
        result.totalPill = QStringLiteral("Total: %1").arg(total);
    for (const Bucket &bucket : buckets) {
        // The total is a whole number, so the floor of 0.5 lets 1 and above through and gives 0 %
        // for a total of 0. Text and bar part here: with buckets 1, 1, 1 each text is "33%",
        // adding up to 99, while each bar fills to the unrounded third.
        const double percentage = ChartScale::scaled(bucket.value, total, 100, 0.5);
        result.rows.append({bucket.label, QString::number(bucket.value), ChartScale::percentText(percentage),
                            ChartScale::clamp01(percentage / 100), bucket.colour});
    }
    return result;
}

QList<Bucket> statusBuckets(const QList<analytics_dashboard_res::StatusDistribution> &statuses)
{
    return bucketsOf(statuses, &AnalyticsLabels::statusColor);
}

QList<Bucket> paymentBuckets(const QList<analytics_dashboard_res::PaymentStatus> &statuses)
{
    return bucketsOf(statuses, &AnalyticsLabels::paymentColor);
}

QList<BreakdownItem> breakdownItems(const analytics_dashboard_res::RevenueBreakdown &breakdown)
{
    const auto item = [](const char *label, double value, BreakdownIcon icon, const QColor &colour,
                         const QColor &tile, bool negative) {
        // The minus is put before the currency sign, so the discount is expected as a positive
        // amount.
        return BreakdownItem{trKey(QString::fromLatin1(label)),
                             (negative ? QStringLiteral("-") : QString()) + ChartScale::rupees(value), icon,
                             colour, tile};
    };
    return {item("subtotalLabel", amount(breakdown.subTotal), BreakdownIcon::subtotal, AppTheme::indigo,
                 AppTheme::indigoPale, false),
            item("taxesLabel", amount(breakdown.taxes), BreakdownIcon::taxes, AppTheme::red600,
                 AppTheme::redPale, false),
            item("serviceLabel", amount(breakdown.serviceCharge), BreakdownIcon::service, AppTheme::amber,
                 AppTheme::amberPale, false),
            item("discountLabel", amount(breakdown.discount), BreakdownIcon::discount, AppTheme::emerald,
                 AppTheme::emeraldPale, true)};
}

QString breakdownTotal(const analytics_dashboard_res::RevenueBreakdown &breakdown)
{
    const double sum = amount(breakdown.subTotal) + amount(breakdown.taxes) + amount(breakdown.serviceCharge);
    // An empty text, not a zero amount, tells the caller that there is no total.
    return sum > 0 ? ChartScale::rupees(sum) : QString();
}

} // namespace DistributionLayout
