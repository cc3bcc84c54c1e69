#pragma once
// What the distribution and revenue breakdown cards draw: each bucket's share of all buckets (a whole
// percentage in its pill and a bar filled to that fraction), and the four breakdown rows of the period's
// revenue with the header figure subtotal + taxes + service charge (the discount is not taken off).
//
//   buckets 3, 1, 0: "Total: 4", 75 %, 25 %, 0 %; breakdown 1000 / 50 / 0 / 100: "₹1.05K", "-₹100"

#include "core/models/response_model/analytics/analytics_dashboard_res.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace DistributionLayout
{

struct Bucket {
    QString label;
    int value = 0;
    QColor colour;
};

struct Row {
    QString label;
    QString value;
    QString percent;     // "75%"
    double fraction = 0; // 0..1
    QColor colour;
};

struct Distribution {
    QList<Row> rows;
    QString totalPill; // empty when the total is 0
};

enum class BreakdownIcon { subtotal, taxes, service, discount };

struct BreakdownItem {
    QString label;
    QString amount; // "-₹100" for the discount
    BreakdownIcon icon;
    QColor colour;
    QColor tile;
};

Distribution distribution(const QList<Bucket> &buckets);
// The page's buckets: order statuses and payment statuses with their words and colours.
QList<Bucket> statusBuckets(const QList<analytics_dashboard_res::StatusDistribution> &statuses);
QList<Bucket> paymentBuckets(const QList<analytics_dashboard_res::PaymentStatus> &statuses);

QList<BreakdownItem> breakdownItems(const analytics_dashboard_res::RevenueBreakdown &breakdown);
// "₹" and subtotal + taxes + service charge, or empty when that sum is not above 0.
QString breakdownTotal(const analytics_dashboard_res::RevenueBreakdown &breakdown);

} // namespace DistributionLayout
