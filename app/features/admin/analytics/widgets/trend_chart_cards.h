#pragma once
// The revenue trend and the order trend cards: the card frame, a 200-pixel bar plot of the last 14 days and
// a legend (payment-method pills, or status squares), or 20 pixels of space when there is nothing to list.
// Both are built anew whenever their records change.

#include "core/models/response_model/analytics/order_analytics.h"
#include "core/models/response_model/analytics/revenue_analytics.h"
#include "features/admin/analytics/widgets/analytics_card_frame.h"

class BarPlot;
namespace TrendChartLayout
{
struct Chart;
}

class TrendChartCard : public AnalyticsCardFrame
{
    Q_OBJECT
public:
    BarPlot *plot() const { return _plot; }

protected:
    TrendChartCard(const QString &name, AppIcon icon, const QColor &accent, const QString &title,
                   const TrendChartLayout::Chart &chart, bool pills);

private:
    BarPlot *_plot;
};

class RevenueTrendWidget : public TrendChartCard
{
    Q_OBJECT
public:
    RevenueTrendWidget(const QList<revenue_analytics::TimeSeries> &series,
                       const QList<revenue_analytics::PaymentMethodRevenue> &methods);

private:
    explicit RevenueTrendWidget(const TrendChartLayout::Chart &chart);
};

class OrderTrendWidget : public TrendChartCard
{
    Q_OBJECT
public:
    OrderTrendWidget(const QList<order_analytics::OrderTimeSeries> &series,
                     const QList<order_analytics::StatusDistribution> &statuses);

private:
    explicit OrderTrendWidget(const TrendChartLayout::Chart &chart);
};
