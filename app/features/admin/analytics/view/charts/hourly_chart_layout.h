#pragma once
// What the business-hours block draws: the peak banner, one column per hourly point (bars 3 to 100 pixels,
// coloured from pale to indigo by their share of the busiest hour, the peak hour deep indigo with its
// count in a pill) and one bar row per weekday relative to the busiest weekday.
//
//   formatHour(0) == "12 AM", formatHour(13) == "1 PM" (the table's entries `am` and `pm`)
//   counts 10 and 4 of maximum 10: bars 100 and 40 pixels, both counts shown (40 % is above 35 %)

#include "core/models/response_model/analytics/hourly_trends.h"
#include "features/admin/analytics/view/charts/plot_column.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace HourlyChartLayout
{

inline constexpr double kTallestBar = 100;
inline constexpr double kShortestBar = 3;
inline constexpr double kCountShownAbove = 35; // percent of the busiest hour
inline constexpr int kSideBySideAbove = 768;

// The hourly plot: 140 pixels, bars on a baseline 16 pixels above the bottom; a bar's new height takes
// 400 ms, and so does a weekday bar's new width.
inline const PlotStyle kPlot{140, 1, 4, 8, 3, 9, 4, 16, 400, 0};
inline constexpr int kWeekdayGrowMs = 400;

struct WeekdayRow {
    QString name;
    double ratio = 0; // 0..1 of the bar's width
    bool peak = false;
    QString count;
    QString amount;
    QColor textColour; // of the name and the count
    QColor fillFrom;   // the bar's gradient, left to right
    QColor fillTo;
};

struct PeakBanner {
    QString headline; // "7 PM — 42 orders"
    QString pill;     // "42 orders"
};

QString formatHour(int hour);
// The peak hour of the insights, 0 when any level is missing.
int peakHourOf(const std::optional<hourly_trends::HourlyInsights> &insights);
// None for a peak hour of 0 (midnight, or no insights).
std::optional<PeakBanner> peakBanner(const std::optional<hourly_trends::HourlyInsights> &insights);
QList<PlotColumn> hourColumns(const QList<hourly_trends::HourlyDataPoint> &points, int peakHour);
QList<WeekdayRow> weekdayRows(const QList<hourly_trends::DayOfWeekData> &days);
// The two cards stand side by side in a window wider than kSideBySideAbove.
bool sideBySide(int windowWidth);

} // namespace HourlyChartLayout
