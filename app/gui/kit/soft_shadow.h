#pragma once
// A soft shadow under a rounded box, painted as a few widening layers that fade outwards (no offscreen
// blur, so a page of cards paints it cheaply). The shadow reaches `blur` pixels past the box, moved down
// by `dy`; the widget leaves that much room around the box.
//
//   SoftShadow::paint(painter, card, 14, AppTheme::withOpacity(Qt::black, 0.08), 8, 2);

#include <QColor>
#include <QRectF>

class QPainter;

namespace SoftShadow
{
// A box's shadow: the box's corner radius, the shadow's colour, how far it reaches past the box and how far
// it is moved down.
struct Shape {
    qreal radius = 0;
    QColor colour;
    qreal blur = 0;
    qreal dy = 0;
};

void paint(QPainter &painter, const QRectF &box, qreal radius, const QColor &colour, qreal blur, qreal dy);
// The same shadow around an opaque box, drawn once per radius, colour and blur for the smallest box with
// those corners and laid around `box` as nine pieces (NinePieceTile): a page of cards does not rasterise
// the layers on every paint. What the box covers is left unpainted.
void paintTiled(QPainter &painter, const QRectF &box, qreal radius, const QColor &colour, qreal blur,
                qreal dy);
} // namespace SoftShadow
