#pragma once
// A painted bar chart: the columns its chart family decided (heights, fills or stacked segments, labels
// above and below), side by side in equal widths, standing on the baseline of the plot's style.

#include "features/admin/analytics/view/charts/plot_column.h"

#include <QWidget>

class BarPlot : public QWidget
{
    Q_OBJECT
public:
    BarPlot(const PlotStyle &style, QList<PlotColumn> columns, QWidget *parent = nullptr);

    const QList<PlotColumn> &columns() const { return _columns; }
    // Where column `index`'s bar is drawn at the present width.
    QRectF barRect(int index) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void paintColumn(QPainter &painter, int index) const;

    PlotStyle _style;
    QList<PlotColumn> _columns;
};
