#include "features/admin/analytics/view/charts/legend_flow.h"

#include <algorithm>

namespace LegendFlow
{

QList<QPointF> positions(const QList<QSizeF> &chips, double width, double gap, double lineGap)
{
    QList<QPointF> at;
    double x = 0;
    double y = 0;
    double lineHeight = 0;
    for (const QSizeF &chip : chips) {
        if (x > 0 && x + chip.width() > width) {
            x = 0;
            y += lineHeight + lineGap;
            lineHeight = 0;
        }
        at.append({x, y});
        x += chip.width() + gap;
        lineHeight = std::max(lineHeight, chip.height());
    }
    return at;
}

double height(const QList<QSizeF> &chips, double width, double gap, double lineGap)
{
    const QList<QPointF> at = positions(chips, width, gap, lineGap);
    double bottom = 0;
    for (qsizetype i = 0; i < chips.size(); ++i)
        bottom = std::max(bottom, at[i].y() + chips[i].height());
    return bottom;
}

} // namespace LegendFlow
