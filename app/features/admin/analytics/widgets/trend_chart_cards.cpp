/*
 * Builds two trend cards on a common base. Each public constructor turns its records into one
 * Chart and delegates to a private constructor, which hands the chart to TrendChartCard for plot
 * and legend and then fills the right side of the header. The chart is thus worked out once,
 * though both the base and the derived body need it. The cards keep no records and have no way to
 * take new ones.
 */
#include "features/admin/analytics/widgets/trend_chart_cards.h"

#include "features/admin/analytics/view/charts/trend_chart_layout.h"
#include "features/admin/analytics/widgets/bar_plot.h"
#include "features/admin/analytics/widgets/chart_parts.h"
#include "features/admin/analytics/widgets/legend_view.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QBoxLayout>
#include <QLabel>

TrendChartCard::TrendChartCard(const QString &name, AppIcon icon, const QColor &accent, const QString &title,
                               const TrendChartLayout::Chart &chart, bool pills)
    : AnalyticsCardFrame(name, icon, accent, title, chart.subtitle)
{
    // Created before the early return, so plot() has a plot to give for a chart without a legend
    // too.
    _plot = new BarPlot(TrendChartLayout::kPlot, chart.columns);
    body()->addWidget(_plot);
    // Without legend entries the dividing line and the gaps around it are left out as well.
    if (chart.legend.isEmpty())
        return;
    body()->addSpacing(Spacing::s3);
    body()->addWidget(ChartParts::line(AppTheme::slate100));
    body()->addSpacing(Spacing::s3);
    body()->addWidget(
        new LegendView(pills ? LegendView::Kind::pills : LegendView::Kind::squares, chart.legend));
}

// The temporary chart lives until the delegated constructor has finished, so passing it on by
// reference is sound.
RevenueTrendWidget::RevenueTrendWidget(const QList<revenue_analytics::TimeSeries> &series,
                                       const QList<revenue_analytics::PaymentMethodRevenue> &methods)
    : RevenueTrendWidget(TrendChartLayout::revenueTrend(series, methods))
{
}

RevenueTrendWidget::RevenueTrendWidget(const TrendChartLayout::Chart &chart)
    : TrendChartCard(QStringLiteral("revenueTrendCard"), AppIcon::pointOfSale, AppTheme::indigo,
                     trKey(QStringLiteral("revenueTrend")), chart, true)
{
    // Caption and amount share one widget because the header's right side is set with a single
    // one.
    auto *total = new QWidget;
    auto *column = new QVBoxLayout(total);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel *caption = ChartParts::text(QStringLiteral("Total"), 10, QFont::Normal, AppTheme::slate400);
    caption->setAlignment(Qt::AlignRight);
    column->addWidget(caption);
    QLabel *amount = ChartParts::text(chart.headerText, 15, QFont::ExtraBold, AppTheme::indigo);
    amount->setObjectName(QStringLiteral("revenueTotal"));
    amount->setAlignment(Qt::AlignRight);
    column->addWidget(amount);
    setHeaderRight(total);
}

OrderTrendWidget::OrderTrendWidget(const QList<order_analytics::OrderTimeSeries> &series,
                                   const QList<order_analytics::StatusDistribution> &statuses)
    : OrderTrendWidget(TrendChartLayout::orderTrend(series, statuses))
{
}

OrderTrendWidget::OrderTrendWidget(const TrendChartLayout::Chart &chart)
    : TrendChartCard(QStringLiteral("orderTrendCard"), AppIcon::receipt, AppTheme::emerald,
                     trKey(QStringLiteral("orderTrends")), chart, false)
{
    // An empty header text means there is no peak to show, and an empty pill would be left in the
    // header otherwise.
    if (chart.headerText.isEmpty())
        return;
    QLabel *peak = ChartParts::pill(chart.headerText, 11, AppTheme::emerald, AppTheme::emeraldPale);
    peak->setObjectName(QStringLiteral("orderPeak"));
    setHeaderRight(peak);
}
