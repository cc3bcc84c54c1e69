#pragma once
// Where the chips of a wrapping legend go: left to right with a gap between chips, a new line (a gap below
// the tallest chip of the line) when the next chip would pass the right edge. A chip wider than the whole
// width stands alone on its line.
//
//   widths 60, 60, 60 in 140 with gap 10: (0,0), (70,0), (0, h + line gap)

#include <QList>
#include <QPointF>
#include <QSizeF>

namespace LegendFlow
{
QList<QPointF> positions(const QList<QSizeF> &chips, double width, double gap, double lineGap);
// The height the chips take at that width.
double height(const QList<QSizeF> &chips, double width, double gap, double lineGap);
} // namespace LegendFlow
