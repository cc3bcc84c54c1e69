#include "features/admin/analytics/view/charts/trend_chart_layout.h"

#include "features/admin/analytics/view/analytics_labels.h"
#include "features/admin/analytics/view/charts/chart_scale.h"
#include "features/admin/analytics/view/charts/payment_method_style.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/translator.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace
{

using Key = std::tuple<std::optional<int>, std::optional<int>, std::optional<int>>;

// The statuses an order bar stacks, top to bottom; counts under any other status are not plotted.
const QStringList kStacked{QStringLiteral("preparing"), QStringLiteral("pending"),
                           QStringLiteral("completed"), QStringLiteral("delivered")};

QString lastDays(qsizetype n)
{
    return QStringLiteral("Last %1 days").arg(n);
}

template <class T> QList<T> lastOf(const QList<T> &list)
{
    return list.size() > TrendChartLayout::kMaxDays ? list.mid(list.size() - TrendChartLayout::kMaxDays)
                                                    : list;
}

double barHeight(double height)
{
    return std::clamp(height, TrendChartLayout::kShortestBar, TrendChartLayout::kTallestBar);
}

struct Day {
    int dayOfMonth = 0;
    QHash<QString, int> counts;
};

} // namespace

namespace TrendChartLayout
{

Chart revenueTrend(const QList<revenue_analytics::TimeSeries> &series,
                   const QList<revenue_analytics::PaymentMethodRevenue> &methods)
{
    const auto used = lastOf(series);
    double maximum = 0;
    double total = 0;
    for (const auto &point : used) {
        maximum = std::max(maximum, point.totalRevenue.value_or(0));
        total += point.totalRevenue.value_or(0);
    }
    Chart chart;
    chart.subtitle = lastDays(used.size());
    chart.headerText = ChartScale::rupees(total);
    for (const auto &point : used) {
        const double v = point.totalRevenue.value_or(0);
        const double h = ChartScale::scaled(v, maximum, kTallestBar);
        PlotColumn column;
        column.height = barHeight(h);
        column.highlighted = v == maximum && v > 0;
        // Indigo, faded unless highlighted.
        column.fillTop = AppTheme::withOpacity(AppTheme::indigo, column.highlighted ? 1.0 : 0.7);
        column.fillBottom = AppTheme::withOpacity(AppTheme::indigoLight, column.highlighted ? 1.0 : 0.4);
        if (v > 0 && h > kLabelledBarAbove)
            column.valueLabel = ChartScale::rupees(v);
        column.valueColour = column.dayColour = column.highlighted ? AppTheme::indigo : AppTheme::coolGrey400;
        column.dayLabel = QString::number(point.date ? point.date->day.value_or(0) : 0);
        chart.columns.append(column);
    }
    for (const auto &method : methods) {
        const QString id = method.id.value_or(QString());
        chart.legend.append({PaymentMethodStyle::label(id),
                             ChartScale::rupees(method.totalRevenue.value_or(0)),
                             PaymentMethodStyle::colour(id)});
    }
    return chart;
}

Chart orderTrend(const QList<order_analytics::OrderTimeSeries> &series,
                 const QList<order_analytics::StatusDistribution> &statuses)
{
    // Calendar order; a date lacking a field sorts before the dates that have it.
    std::map<Key, Day> days;
    for (const auto &entry : series) {
        if (!entry.id || !entry.id->date)
            continue;
        const auto &date = *entry.id->date;
        auto [at, created] = days.try_emplace(Key{date.year, date.month, date.day});
        if (created)
            at->second.dayOfMonth = date.day.value_or(0);
        at->second.counts[entry.id->status.value_or(trKey(QStringLiteral("unknown")))] =
            entry.count.value_or(0);
    }
    QList<Day> ordered;
    for (auto &[key, day] : days)
        ordered.append(std::move(day));
    ordered = lastOf(ordered);

    QList<int> totals;
    int peak = 0;
    for (const Day &day : ordered) {
        int total = 0;
        for (const QString &status : kStacked)
            total += day.counts.value(status);
        totals.append(total);
        peak = std::max(peak, total);
    }
    Chart chart;
    chart.subtitle = lastDays(ordered.size());
    if (peak > 0)
        chart.headerText = QStringLiteral("Peak: %1").arg(peak);
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        const int total = totals[i];
        PlotColumn column;
        column.height = barHeight(ChartScale::scaled(total, peak, kTallestBar, 0.5));
        column.highlighted = total == peak && total > 0;
        column.fillTop = column.fillBottom = Qt::transparent;
        if (total > 0)
            column.valueLabel = QString::number(total);
        column.valueColour = column.dayColour =
            column.highlighted ? AppTheme::emerald : AppTheme::coolGrey400;
        column.dayLabel = QString::number(ordered[i].dayOfMonth);
        if (total > 0)
            for (const QString &status : kStacked)
                if (const int count = ordered[i].counts.value(status); count > 0)
                    column.segments.append({count, statusColour(status)});
        chart.columns.append(column);
    }
    for (const auto &status : statuses) {
        const QString id = status.id.value_or(QString());
        if (id.isEmpty())
            continue;
        if (chart.legend.size() == 5)
            break;
        chart.legend.append({statusLabel(id), {}, statusColour(id)});
    }
    return chart;
}

QString statusLabel(const QString &status)
{
    return status.isEmpty() ? QString() : AnalyticsLabels::formatStatus(status);
}

QColor statusColour(const QString &status)
{
    if (status.compare(QStringLiteral("delivered"), Qt::CaseInsensitive) == 0)
        return AppTheme::indigo;
    return AnalyticsLabels::statusColor(status);
}

} // namespace TrendChartLayout
