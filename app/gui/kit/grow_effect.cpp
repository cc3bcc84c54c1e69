#include "gui/kit/grow_effect.h"

#include <QPainter>
#include <algorithm>

GrowEffect::GrowEffect(QObject *parent) : QGraphicsEffect(parent) {}

void GrowEffect::setScale(qreal scale)
{
    scale = std::max<qreal>(0.0, scale);
    if (qFuzzyCompare(scale, _scale))
        return;
    _scale = scale;
    updateBoundingRect();
    update();
}

QRectF GrowEffect::boundingRectFor(const QRectF &rect) const
{
    if (_scale <= 1.0)
        return rect;
    const QSizeF grown = rect.size() * _scale;
    QRectF box(QPointF(), grown);
    box.moveCenter(rect.center());
    return box;
}

void GrowEffect::draw(QPainter *painter)
{
    if (qFuzzyCompare(_scale, 1.0)) {
        drawSource(painter);
        return;
    }
    if (_scale <= 0.0)
        return;
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(centre);
    painter->scale(_scale, _scale);
    painter->translate(-centre);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}
