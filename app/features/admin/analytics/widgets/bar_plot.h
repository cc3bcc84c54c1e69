#pragma once
// A painted bar chart: the columns its chart family decided (heights, fills or stacked segments, labels
// above and below), side by side in equal widths, standing on the baseline of the plot's style. A plot
// shows its heights at once; one that continues from an earlier plot of the same chart moves each bar from
// the height shown there to its own, over the style's times.

#include "features/admin/analytics/view/charts/plot_column.h"

#include <QWidget>

class AnimatedValue;

class BarPlot : public QWidget
{
    Q_OBJECT
public:
    BarPlot(const PlotStyle &style, QList<PlotColumn> columns, QWidget *parent = nullptr);

    const QList<PlotColumn> &columns() const { return _columns; }
    // Where column `index`'s bar is drawn at the present width, at the height it shows now.
    QRectF barRect(int index) const;
    // Starts each bar from the height `before` shows in the same column (columns it lacks start where they
    // end), animating to this plot's heights.
    void continueFrom(const BarPlot &before);
    double shownHeight(int index) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void paintColumn(QPainter &painter, int index) const;

    PlotStyle _style;
    QList<PlotColumn> _columns;
    QList<AnimatedValue *> _heights;
};
