#pragma once
// The analytics page's first-load placeholder, mirroring the page: the header boxes and the chip, four
// figure boxes, a section title over three distribution boxes, another title over two trend boxes.

class QWidget;

namespace AnalyticsLoadingSkeleton
{
QWidget *build();
} // namespace AnalyticsLoadingSkeleton
