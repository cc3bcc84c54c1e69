#include "features/admin/analytics/view/charts/plot_column.h"

namespace PlotGeometry
{

QRectF columnBox(int index, int count, double width, double gap)
{
    if (count <= 0)
        return {};
    const double slot = width / count;
    return {slot * index + gap, 0, std::max(0.0, slot - 2 * gap), 0};
}

QRectF barBox(const QRectF &column, double baseline, double height)
{
    return {column.left(), baseline - height, column.width(), height};
}

QList<double> segmentHeights(const QList<PlotSegment> &segments, double barHeight)
{
    int total = 0;
    for (const PlotSegment &segment : segments)
        total += segment.count;
    QList<double> heights;
    for (const PlotSegment &segment : segments)
        heights.append(total > 0 ? barHeight * segment.count / total : 0.0);
    return heights;
}

} // namespace PlotGeometry
