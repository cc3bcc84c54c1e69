#include "gui/kit/soft_shadow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace SoftShadow
{

void paint(QPainter &painter, const QRectF &box, qreal radius, const QColor &colour, qreal blur, qreal dy)
{
    if (colour.alpha() == 0 || box.isEmpty())
        return;
    // Each layer adds an equal share of the colour, so the shade thins out linearly towards the edge.
    const int layers = std::clamp(int(std::ceil(blur / 1.5)), 1, 10);
    QColor layer = colour;
    layer.setAlphaF(colour.alphaF() / layers);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(layer);
    const QRectF base = box.translated(0, dy);
    for (int i = 1; i <= layers; ++i) {
        const qreal spread = blur * i / layers;
        painter.drawRoundedRect(base.adjusted(-spread, -spread, spread, spread), radius + spread,
                                radius + spread);
    }
    painter.restore();
}

} // namespace SoftShadow
