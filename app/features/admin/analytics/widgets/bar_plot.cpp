/*
 * Paints a column chart whose bar heights can animate. The constructor pairs each column with an
 * animated height, which asks for a repaint as it changes; painting then reads the shown height
 * through barRect and places the fill, the segments and the labels around that rectangle. The
 * columns and the heights are parallel lists, so an index means the same bar in both.
 */
#include "features/admin/analytics/widgets/bar_plot.h"

#include "gui/kit/animated_value.h"
#include "gui/theme/app_theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace
{

// A box with its top corners rounded (no more than the box allows).
QPainterPath roundedTop(const QRectF &box, double radius)
{
    // The radius is limited so that the arcs fit: a bar 4 high and 20 wide with radius 9 gets r =
    // 4.
    const double r = std::min({radius, box.height(), box.width() / 2});
    QPainterPath path;
    path.moveTo(box.bottomLeft());
    path.lineTo(box.left(), box.top() + r);
    // Qt counts angles anticlockwise from three o'clock, so 180 with a sweep of -90 runs from the
    // left side up to the top edge.
    path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -90);
    path.lineTo(box.right() - r, box.top());
    path.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(box.bottomRight());
    path.closeSubpath();
    return path;
}

} // namespace

BarPlot::BarPlot(const PlotStyle &style, QList<PlotColumn> columns, QWidget *parent)
    : QWidget(parent), _style(style), _columns(std::move(columns))
{
    setObjectName(QStringLiteral("barPlot"));
    setFixedHeight(int(style.height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Each height starts at its final value, so a plot that is never continued stands still. Later
    // bars take longer: with 300 ms and a step of 30, the bar at index 3 takes 390 ms.
    for (qsizetype i = 0; i < _columns.size(); ++i)
        _heights << new AnimatedValue(
            _style.growMs + _style.growStepMs * int(i), [this](qreal) { update(); }, this,
            _columns[i].height);
}

void BarPlot::continueFrom(const BarPlot &before)
{
    // Bars are matched by position, not by day. The height shown at this moment is taken, so a
    // movement cut short goes on from where it stood.
    for (qsizetype i = 0; i < std::min(_heights.size(), before._heights.size()); ++i) {
        _heights[i]->jumpTo(before._heights[i]->value());
        _heights[i]->animateTo(_columns[i].height);
    }
}

double BarPlot::shownHeight(int index) const
{
    return _heights[index]->value();
}

QRectF BarPlot::barRect(int index) const
{
    // The baseline lies above the band kept for day labels: a height of 200 with a band of 20 puts
    // it at y = 180.
    const QRectF column = PlotGeometry::columnBox(index, int(_columns.size()), width(), _style.columnGap);
    return PlotGeometry::barBox(column, _style.height - _style.dayBand, shownHeight(index));
}

void BarPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < _columns.size(); ++i)
        paintColumn(painter, i);
}

void BarPlot::paintColumn(QPainter &painter, int index) const
{
    const PlotColumn &column = _columns[index];
    const QRectF bar = barRect(index);
    const QPainterPath shape = roundedTop(bar, _style.radius);
    painter.setPen(Qt::NoPen);
    if (!column.segments.isEmpty()) {
        painter.save();
        // The segments are plain rectangles, and the clip gives the stack its rounded top. It must
        // be undone afterwards, since the labels lie outside the bar.
        painter.setClipPath(shape);
        // The segments divide the height shown now, so they grow with the bar; they are stacked
        // downwards, the first one on top.
        const QList<double> heights = PlotGeometry::segmentHeights(column.segments, bar.height());
        double top = bar.top();
        for (qsizetype s = 0; s < heights.size(); ++s) {
            painter.fillRect(QRectF(bar.left(), top, bar.width(), heights[s]), column.segments[s].colour);
            top += heights[s];
        }
        painter.restore();
    } else {
        QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
        gradient.setColorAt(0, column.fillTop);
        gradient.setColorAt(1, column.fillBottom);
        painter.fillPath(shape, gradient);
    }

    if (!column.valueLabel.isEmpty()) {
        painter.setFont(AppTheme::font(_style.valueFont, column.valueInPill ? QFont::Bold : QFont::DemiBold));
        const QFontMetricsF metrics(painter.font());
        const double textHeight = metrics.height();
        if (column.valueInPill) {
            // The pill leaves 4 pixels on each side of the text: a text 30 wide gets a pill of 38.
            // The pen is still off when the pill is drawn, so it has no outline.
            const double w = metrics.horizontalAdvance(column.valueLabel) + 8;
            const QRectF pill(bar.center().x() - w / 2, bar.top() - _style.valueGap - textHeight - 2, w,
                              textHeight + 2);
            painter.setBrush(column.valueColour);
            painter.drawRoundedRect(pill, 4, 4);
            painter.setPen(AppTheme::white);
            painter.drawText(pill, Qt::AlignCenter, column.valueLabel);
        } else {
            const QRectF box(bar.left() - _style.columnGap, bar.top() - _style.valueGap - textHeight,
                             bar.width() + 2 * _style.columnGap, textHeight);
            painter.setPen(column.valueColour);
            painter.drawText(box, Qt::AlignCenter, column.valueLabel); // cut at the column's edges
        }
    }
    if (!column.dayLabel.isEmpty()) {
        painter.setFont(AppTheme::font(_style.dayFont, QFont::DemiBold));
        painter.setPen(column.dayColour);
        // Placed from the bar's foot rather than its top, so the day label does not follow the
        // bar's height.
        const QRectF box(bar.left() - _style.columnGap, bar.bottom() + _style.dayGap,
                         bar.width() + 2 * _style.columnGap, _style.dayBand - _style.dayGap);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, column.dayLabel);
    }
}
