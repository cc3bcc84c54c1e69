#include "features/admin/analytics/view/charts/kpi_cards_layout.h"

#include "core/utils/number_text.h"
#include "features/admin/analytics/view/analytics_labels.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/translator.h"

#include <cmath>

namespace KpiCardsLayout
{

Inputs inputsOf(const std::optional<analytics_dashboard_res::DashboardData> &data, const QDate &today)
{
    const auto number = [](const std::optional<JsonNumber> &n) { return n ? n->toDouble() : 0.0; };
    const analytics_dashboard_res::DashboardData d = data.value_or(analytics_dashboard_res::DashboardData{});
    const auto summary = d.summary.value_or(analytics_dashboard_res::Summary{});
    const auto period = d.period.value_or(analytics_dashboard_res::Period{});
    Inputs inputs;
    inputs.totalRevenue = number(summary.totalRevenue);
    inputs.totalOrders = summary.totalOrders ? int(std::trunc(summary.totalOrders->toDouble())) : 0;
    inputs.avgOrderValue = summary.avgOrderValue.value_or(0);
    const QString none = trKey(QStringLiteral("notAvailableFull"));
    inputs.topItemRevenue = d.topItems.isEmpty() ? 0 : number(d.topItems.first().totalRevenue);
    inputs.topItemName = d.topItems.isEmpty() ? none : d.topItems.first().itemName.value_or(none);
    inputs.periodLabel = AnalyticsLabels::periodLabel(period.start, period.end, today);
    inputs.comparison = d.comparison;
    return inputs;
}

QList<Card> cards(const Inputs &inputs)
{
    const QString rupee = trKey(QStringLiteral("₹"));
    const auto change = [&](std::optional<double> analytics_dashboard_res::Comparison::*field) {
        return inputs.comparison ? (*inputs.comparison.*field).value_or(0) : 0.0;
    };
    return {
        {trKey(QStringLiteral("revenue")), rupee + NumberFormatter::format(inputs.totalRevenue),
         inputs.periodLabel, change(&analytics_dashboard_res::Comparison::revenueChange), Icon::revenue,
         AppTheme::indigo, AppTheme::indigoLight},
        {trKey(QStringLiteral("orders")), QString::number(inputs.totalOrders), inputs.periodLabel,
         change(&analytics_dashboard_res::Comparison::ordersChange), Icon::orders, AppTheme::emerald,
         AppTheme::emeraldLight},
        {trKey(QStringLiteral("avgValue")), rupee + QString::number(std::round(inputs.avgOrderValue), 'f', 0),
         inputs.periodLabel, 0, Icon::average, AppTheme::amber, AppTheme::amberLight},
        {trKey(QStringLiteral("topItem")), rupee + NumberFormatter::format(inputs.topItemRevenue),
         shortName(inputs.topItemName), 0, Icon::topItem, AppTheme::pink, AppTheme::pinkLight},
    };
}

QString changeText(double change)
{
    return QString::number(std::abs(change), 'f', 1) + u'%';
}

bool rising(double change)
{
    return change >= 0;
}

QColor badgeColour(double change)
{
    return rising(change) ? AppTheme::emerald : AppTheme::red600;
}

QColor badgeFill(double change)
{
    return rising(change) ? AppTheme::emeraldPale : AppTheme::redPale;
}

QList<QRectF> cardBoxes(bool desktop, double width)
{
    QList<QRectF> boxes;
    if (desktop) {
        const double w = (width - 3 * kDesktopGap) / 4;
        for (int i = 0; i < 4; ++i)
            boxes.append({i * (w + kDesktopGap), 0, w, double(kDesktopHeight)});
        return boxes;
    }
    const double w = (width - kMobileGap) / 2;
    for (int i = 0; i < 4; ++i)
        boxes.append({(i % 2) * (w + kMobileGap), (i / 2) * double(kMobileCardHeight + kMobileGap), w,
                      double(kMobileCardHeight)});
    return boxes;
}

double totalHeight(bool desktop)
{
    return desktop ? kDesktopHeight : 2 * kMobileCardHeight + kMobileGap;
}

QString shortName(const QString &name)
{
    return name.size() > kNameLength ? name.left(kNameLength) + QStringLiteral("…") : name;
}

} // namespace KpiCardsLayout
