#include "features/admin/analytics/view/charts/menu_performance_layout.h"

#include "features/admin/analytics/view/charts/chart_scale.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/translator.h"

#include <algorithm>
#include <array>

namespace MenuPerformanceLayout
{

QList<ItemRow> topItems(const QList<menu_analysis::TopItem> &items)
{
    const auto shown = items.mid(0, kTopItems);
    double reference = 0;
    for (const auto &item : shown)
        reference = std::max(reference, item.totalRevenue.value_or(0));
    static const std::array<QColor, 3> medals{AppTheme::medalGold, AppTheme::medalSilver,
                                              AppTheme::medalBronze};
    QList<ItemRow> rows;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const auto &item = shown[i];
        const int rank = int(i) + 1;
        const double revenue = item.totalRevenue.value_or(0);
        ItemRow row;
        row.rank = rank;
        row.badge = QStringLiteral("#%1").arg(rank);
        if (size_t(i) < medals.size())
            row.medal = medals[size_t(i)];
        row.name = item.itemName.value_or(trKey(QStringLiteral("unknown")));
        row.quantity = QStringLiteral("%1x").arg(item.totalQuantity.value_or(0));
        row.amount = ChartScale::rupees(revenue);
        row.fraction = ChartScale::clamp01(ChartScale::scaled(revenue, reference, 1));
        row.barFrom = rank == 1 ? AppTheme::amber : AppTheme::emerald;
        row.barTo = rank == 1 ? AppTheme::amberLight : AppTheme::emeraldLight;
        rows.append(row);
    }
    return rows;
}

Categories categories(const QList<menu_analysis::CategoryPerformance> &entries)
{
    static const std::array<QColor, 6> cycle{AppTheme::indigo, AppTheme::emerald, AppTheme::amber,
                                             AppTheme::pink,   AppTheme::blue500, AppTheme::violet};
    auto sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        return a.totalRevenue.value_or(0) > b.totalRevenue.value_or(0);
    });
    const double reference = sorted.isEmpty() ? 0 : sorted.first().totalRevenue.value_or(0);
    double total = 0;
    for (const auto &entry : sorted)
        total += entry.totalRevenue.value_or(0);
    Categories result;
    result.caption = QStringLiteral("%1 categories").arg(sorted.size());
    if (total > 0)
        result.total = ChartScale::rupees(total);
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const auto &entry = sorted[i];
        const double revenue = entry.totalRevenue.value_or(0);
        result.rows.append({entry.categoryName.value_or(trKey(QStringLiteral("unknown"))),
                            ChartScale::rupees(revenue),
                            ChartScale::percentText(ChartScale::scaled(revenue, total, 100)),
                            QStringLiteral("%1 units sold").arg(entry.totalQuantity.value_or(0)),
                            ChartScale::clamp01(ChartScale::scaled(revenue, reference, 1)),
                            cycle[size_t(i) % cycle.size()]});
    }
    return result;
}

} // namespace MenuPerformanceLayout
