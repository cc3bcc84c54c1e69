#pragma once
// How many metric cards stand in one row of the admin home and how wide each is, from the width of the page
// body before its 20-pixel inner margins; cards are 12 pixels apart.

enum class MetricSection { orders, inventory };

namespace MetricGridLayout
{
inline constexpr double kGap = 12;
inline constexpr double kBodyMargins = 40;

int columns(MetricSection section, bool isDesktop, double bodyWidth);
double cardWidth(MetricSection section, bool isDesktop, double bodyWidth);
} // namespace MetricGridLayout
