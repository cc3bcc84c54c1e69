/*
 * Stateless number, colour and text helpers for the charts.
 */
#include "features/admin/analytics/view/charts/chart_scale.h"

#include "core/utils/number_text.h"
#include "gui/theme/app_theme.h"

#include <algorithm>
#include <cmath>

namespace ChartScale
{

double clamp01(double value)
{
    // std::clamp would pass a NaN straight through, so it is caught first.
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

double scaled(double value, double maximum, double span, double floor)
{
    return maximum > floor ? value / maximum * span : 0.0;
}

QColor blend(const QColor &from, const QColor &to, double t)
{
    return AppTheme::blend(from, to, clamp01(t));
}

QString rupees(double amount)
{
    return QStringLiteral("₹") + NumberFormatter::format(amount);
}

QString percentText(double percentage)
{
    // Adding 0.0 turns a negative zero into a plain one: -0.3 rounds to -0.0, which would print as
    // "-0%".
    return QString::number(std::round(percentage) + 0.0, 'f', 0) + u'%';
}

} // namespace ChartScale
