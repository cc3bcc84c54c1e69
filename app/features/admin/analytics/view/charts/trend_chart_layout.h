#pragma once
// What the revenue and order trend cards draw: one column per day (the last 14 at most), bars scaled to
// the largest day between 4 and 160 pixels, the largest day highlighted, value labels where they fit, the
// stacked status segments of an order bar and the legends.
//
//   revenue 1000 and 150: bars 160 and 24, only the first labelled ("₹1K") and highlighted
//   a day of 3 preparing and 1 delivered at the peak: segments blue 3 over indigo 1, label "4"

#include "core/models/response_model/analytics/order_analytics.h"
#include "core/models/response_model/analytics/revenue_analytics.h"
#include "features/admin/analytics/view/charts/plot_column.h"

#include <QColor>
#include <QList>
#include <QString>

namespace TrendChartLayout
{

inline constexpr int kMaxDays = 14;
inline constexpr double kTallestBar = 160;
inline constexpr double kShortestBar = 4;
// A revenue bar carries its amount only above this height.
inline constexpr double kLabelledBarAbove = 32;

// The plot of both cards: 200 pixels, bars on a baseline 20 pixels above the bottom; a bar's new height
// takes 300 ms plus 30 ms for each bar to its left.
inline const PlotStyle kPlot{200, 2, 6, 9, 4, 10, 6, 20, 300, 30};

struct LegendEntry {
    QString label;
    QString amount; // empty for order statuses
    QColor colour;
};

struct Chart {
    QList<PlotColumn> columns;
    QString subtitle;   // "Last N days"
    QString headerText; // revenue: "₹" total; orders: "Peak: N" or empty
    QList<LegendEntry> legend;
};

Chart revenueTrend(const QList<revenue_analytics::TimeSeries> &series,
                   const QList<revenue_analytics::PaymentMethodRevenue> &methods);
Chart orderTrend(const QList<order_analytics::OrderTimeSeries> &series,
                 const QList<order_analytics::StatusDistribution> &statuses);

// The status words of the order legend ("out_for_delivery" → "Out For Delivery", "preparing" → "Prep");
// the empty text stays empty.
QString statusLabel(const QString &status);
// Pending amber, preparing blue, ready green, completed dark green, cancelled red, delivered indigo, else
// grey; compared in lower case.
QColor statusColour(const QString &status);

} // namespace TrendChartLayout
