#include "features/admin/analytics/view/charts/chart_scale.h"

#include "core/utils/number_text.h"

#include <algorithm>
#include <cmath>

namespace ChartScale
{

double clamp01(double value)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

double scaled(double value, double maximum, double span, double floor)
{
    return maximum > floor ? value / maximum * span : 0.0;
}

QColor blend(const QColor &from, const QColor &to, double t)
{
    const double k = clamp01(t);
    const auto mix = [k](int a, int b) { return int(std::lround(a + (b - a) * k)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()),
                  mix(from.alpha(), to.alpha()));
}

QString rupees(double amount)
{
    return QStringLiteral("₹") + NumberFormatter::format(amount);
}

QString percentText(double percentage)
{
    return QString::number(std::round(percentage) + 0.0, 'f', 0) + u'%';
}

} // namespace ChartScale
