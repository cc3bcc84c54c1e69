/*
 * Pure arithmetic used for both the grid's placement and its height, so that the two agree on the
 * columns.
 */
#include "features/admin/dashboard/widgets/metric_grid_layout.h"

namespace MetricGridLayout
{

int columns(MetricSection section, bool isDesktop, double bodyWidth)
{
    if (!isDesktop)
        return 3;
    if (section == MetricSection::orders)
        return bodyWidth > 1000 ? 6 : bodyWidth > 800 ? 3 : 2;
    return bodyWidth > 1200 ? 5 : bodyWidth > 900 ? 4 : 3;
}

double cardWidth(MetricSection section, bool isDesktop, double bodyWidth)
{
    const int count = columns(section, isDesktop, bodyWidth);
    // Six order cards on a body of 1100 pixels: (1100 - 40 - 60) / 6, about 166.7 each.
    return (bodyWidth - kBodyMargins - (count - 1) * kGap) / count;
}

} // namespace MetricGridLayout
