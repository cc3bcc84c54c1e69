/*
 * Draws a dashed horizontal line with the painter; dashStarts() computes the positions from the
 * width at each repaint, so none are stored.
 */
#include "gui/kit/dashed_divider.h"

#include <QPainter>

DashedDivider::DashedDivider(Options options, QWidget *parent) : QWidget(parent), _options(options)
{
    setFixedHeight(options.height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QList<qreal> DashedDivider::dashStarts(qreal width) const
{
    QList<qreal> starts;
    const qreal step = _options.dashLength + _options.gap;
    // With dashes of 5, gaps of 3 and a width of 20 the starts are 0, 8 and 16.
    for (qreal x = 0; x < width; x += step)
        starts << x;
    return starts;
}

void DashedDivider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(_options.colour, _options.thickness));
    const qreal y = height() / 2.0;
    for (qreal x : dashStarts(width()))
        p.drawLine(QPointF(x, y), QPointF(x + _options.dashLength, y));
}
