/*
 * Paints the shadow first and the widget over it, and widens the effect's bounds so that the
 * shadow is not cut off.
 */
#include "gui/kit/box_shadow_effect.h"

#include "gui/kit/soft_shadow.h"

#include <cmath>

BoxShadowEffect::BoxShadowEffect(Shape shape, QObject *parent)
    : QGraphicsEffect(parent), _shape(std::move(shape))
{
}

QRectF BoxShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const qreal blur = std::ceil(_shape.blur);
    // With blur 16 and dy 4, a 100 by 50 box at the origin grows to -16..116 across and -12..70
    // down.
    return rect.united(rect.translated(0, _shape.dy).adjusted(-blur, -blur, blur, blur));
}

void BoxShadowEffect::draw(QPainter *painter)
{
    SoftShadow::paintTiled(*painter, sourceBoundingRect(Qt::LogicalCoordinates).toAlignedRect(),
                           _shape.radius, _shape.colour, _shape.blur, _shape.dy);
    drawSource(painter);
}
