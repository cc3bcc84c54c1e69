/*
 * Turns pixel widths into column counts, card widths and panel widths by plain arithmetic and
 * fixed breakpoints, keeping no state.
 */
#include "features/admin/manual_bill/view/counter_layout.h"

#include <algorithm>

namespace CounterLayout
{
namespace
{

Grid spread(int width, int columns, int gap, int sides)
{
    // Gaps lie between the columns only, and the division rounds down: 400 wide with 3 columns,
    // gap 10 and sides 20 gives (400 - 40) / 3 = 120.
    return {columns, std::max(0, (width - ((columns - 1) * gap + sides)) / columns)};
}

} // namespace

Grid mobileMenuGrid(int width)
{
    const int columns = width <= 480 ? 3 : std::clamp(width / 140, 3, 6);
    return spread(width, columns, 10, 20);
}

Grid mobileTableGrid(int screenWidth, int flowWidth)
{
    return spread(flowWidth, screenWidth > 480 ? 4 : 3, 12, 32);
}

int categoryDrawerWidth(int windowWidth)
{
    if (windowWidth >= 1024)
        return 200;
    return std::clamp(static_cast<int>(windowWidth * 0.55), 190, 220);
}

int cartPanelWidth(int windowWidth)
{
    if (windowWidth > 1400)
        return 380;
    return windowWidth > 1200 ? 340 : 320;
}

} // namespace CounterLayout
