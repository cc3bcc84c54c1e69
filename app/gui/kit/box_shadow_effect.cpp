#include "gui/kit/box_shadow_effect.h"

#include "gui/kit/soft_shadow.h"

#include <QPainter>
#include <cmath>
#include <qdrawutil.h>

BoxShadowEffect::BoxShadowEffect(Shape shape, QObject *parent)
    : QGraphicsEffect(parent), _shape(std::move(shape)),
      _corner(int(std::ceil(_shape.blur)) + int(std::ceil(_shape.radius)))
{
}

QRectF BoxShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const qreal blur = std::ceil(_shape.blur);
    return rect.united(rect.translated(0, _shape.dy).adjusted(-blur, -blur, blur, blur));
}

void BoxShadowEffect::draw(QPainter *painter)
{
    const QRect box = sourceBoundingRect(Qt::LogicalCoordinates).toAlignedRect();
    if (_tile.isNull()) {
        const int side = 2 * _corner + 1;
        _tile = QPixmap(side, side);
        _tile.fill(Qt::transparent);
        QPainter tile(&_tile);
        const qreal blur = std::ceil(_shape.blur);
        SoftShadow::paint(tile, QRectF(blur, blur, side - 2 * blur, side - 2 * blur), _shape.radius,
                          _shape.colour, _shape.blur, 0);
    }
    const int blur = int(std::ceil(_shape.blur));
    const QRect target = box.translated(0, int(std::round(_shape.dy))).adjusted(-blur, -blur, blur, blur);
    if (target.width() > 2 * _corner && target.height() > 2 * _corner) {
        const QMargins corners(_corner, _corner, _corner, _corner);
        qDrawBorderPixmap(painter, target, corners, _tile, _tile.rect(), corners);
    }
    drawSource(painter);
}
