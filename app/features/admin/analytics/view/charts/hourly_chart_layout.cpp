#include "features/admin/analytics/view/charts/hourly_chart_layout.h"

#include "features/admin/analytics/view/charts/chart_scale.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/translator.h"

#include <algorithm>

namespace HourlyChartLayout
{

QString formatHour(int hour)
{
    const QString am = trKey(QStringLiteral("am"));
    const QString pm = trKey(QStringLiteral("pm"));
    if (hour == 0)
        return QStringLiteral("12 ") + am;
    if (hour < 12)
        return QStringLiteral("%1 %2").arg(hour).arg(am);
    if (hour == 12)
        return QStringLiteral("12 ") + pm;
    return QStringLiteral("%1 %2").arg(hour - 12).arg(pm);
}

namespace
{
hourly_trends::PeakHour peakOf(const std::optional<hourly_trends::HourlyInsights> &insights)
{
    return insights && insights->peakHour ? *insights->peakHour : hourly_trends::PeakHour{};
}
} // namespace

int peakHourOf(const std::optional<hourly_trends::HourlyInsights> &insights)
{
    return peakOf(insights).hour.value_or(0);
}

std::optional<PeakBanner> peakBanner(const std::optional<hourly_trends::HourlyInsights> &insights)
{
    const auto peak = peakOf(insights);
    const int hour = peak.hour.value_or(0);
    if (hour <= 0)
        return std::nullopt;
    const QString orders = QStringLiteral("%1 orders").arg(peak.orderCount.value_or(0));
    return PeakBanner{formatHour(hour) + QStringLiteral(" — ") + orders, orders};
}

QList<PlotColumn> hourColumns(const QList<hourly_trends::HourlyDataPoint> &points, int peakHour)
{
    int maximum = 0;
    for (const auto &point : points)
        maximum = std::max(maximum, point.orderCount.value_or(0));
    const QColor pale = AppTheme::indigoMist;
    const QColor full = AppTheme::indigo;
    const QColor deep = AppTheme::indigoDeep;
    QList<PlotColumn> columns;
    for (const auto &point : points) {
        const int hour = point.hour.value_or(0);
        const int count = point.orderCount.value_or(0);
        const double share = ChartScale::scaled(count, maximum, 100, 0.5);
        PlotColumn column;
        column.highlighted = peakHour > 0 && hour == peakHour;
        column.height = std::clamp(share, kShortestBar, kTallestBar);
        column.fillTop = column.fillBottom =
            column.highlighted ? deep
                               : ChartScale::blend(pale, full, ChartScale::scaled(count, maximum, 1, 0.5));
        if (count > 0 && (column.highlighted || share > kCountShownAbove))
            column.valueLabel = QString::number(count);
        column.valueInPill = column.highlighted;
        column.valueColour = column.highlighted ? deep : AppTheme::coolGrey400;
        if (hour % 4 == 0)
            column.dayLabel = QStringLiteral("%1h").arg(hour);
        column.dayColour = column.highlighted ? full : AppTheme::slate300;
        columns.append(column);
    }
    return columns;
}

QList<WeekdayRow> weekdayRows(const QList<hourly_trends::DayOfWeekData> &days)
{
    const QColor green = AppTheme::emerald;
    const QColor greenLight = AppTheme::emeraldLight;
    const QColor slate = AppTheme::slate600;
    int maximum = 0;
    for (const auto &day : days)
        maximum = std::max(maximum, day.orderCount.value_or(0));
    QList<WeekdayRow> rows;
    for (const auto &day : days) {
        const int count = day.orderCount.value_or(0);
        const QString name = day.dayName.value_or(QString());
        const bool peak = maximum > 0 && count == maximum;
        rows.append({name.size() >= 3 ? name.left(3) : name,
                     ChartScale::clamp01(ChartScale::scaled(count, maximum, 1, 0.5)), peak,
                     QString::number(count), ChartScale::rupees(day.totalRevenue.value_or(0)),
                     peak ? green : slate, AppTheme::withOpacity(green, peak ? 1.0 : 0.6),
                     AppTheme::withOpacity(greenLight, peak ? 1.0 : 0.4)});
    }
    return rows;
}

bool sideBySide(int windowWidth)
{
    return windowWidth > kSideBySideAbove;
}

} // namespace HourlyChartLayout
