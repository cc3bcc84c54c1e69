#pragma once
// One column of a painted bar chart as the chart families decide it, and where its boxes fall: columns of
// equal width side by side with a gap on each side, bars standing on one baseline.
//
//   columnBox(1, 4, 400, 2) == QRectF(102, 0, 96, 0) widths; barBox(column, 180, 40) stands 40 high on 180

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

struct PlotSegment {
    int count = 0;
    QColor colour;
    bool operator==(const PlotSegment &) const = default;
};

struct PlotColumn {
    double height = 0; // the bar's height in pixels, already limited
    bool highlighted = false;
    QColor fillTop; // a vertical gradient, top to bottom (equal colours: solid)
    QColor fillBottom;
    QList<PlotSegment> segments; // when present, the bar is these stacked top to bottom instead
    QString valueLabel;          // above the bar; empty: none
    QColor valueColour;
    bool valueInPill = false; // white text on a pill of valueColour
    QString dayLabel;         // below the bar; empty: none
    QColor dayColour;
};

struct PlotStyle {
    double height;      // the whole plot
    double columnGap;   // on each side of a column
    double radius;      // of the bar's top corners
    int valueFont;      // pixel size above the bar
    double valueGap;    // between the value and the bar
    int dayFont;        // pixel size below the bar
    double dayGap;      // between the bar and the day label
    double dayBand;     // the height below the baseline
    int growMs = 0;     // a change of a bar's height takes this long (ease-out cubic) ...
    int growStepMs = 0; // ... plus this much more for each column to its left
};

namespace PlotGeometry
{
// The horizontal span of column `index` of `count` in a plot `width` wide, without its side gaps.
QRectF columnBox(int index, int count, double width, double gap);
// The bar of a column standing on `baseline`.
QRectF barBox(const QRectF &column, double baseline, double height);
// The heights of stacked segments in a bar, top to bottom, in proportion to their counts.
QList<double> segmentHeights(const QList<PlotSegment> &segments, double barHeight);
} // namespace PlotGeometry
