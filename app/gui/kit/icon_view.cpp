/*
 * Stores a glyph, colour and scale and repaints when one is set; the widget keeps its fixed size
 * whatever the scale.
 */
#include "gui/kit/icon_view.h"

#include <QPainter>

IconView::IconView(AppIcon icon, const QColor &colour, int size, QWidget *parent)
    : QWidget(parent), _icon(icon), _colour(colour), _size(size)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconView::setIcon(AppIcon icon)
{
    _icon = icon;
    update();
}

void IconView::setColour(const QColor &colour)
{
    _colour = colour;
    update();
}

void IconView::setScale(qreal scale)
{
    _scale = scale;
    update();
}

void IconView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = _size * _scale;
    // With size 24 and scale 0.5 the side is 12 and the offset (24 - 12) / 2 = 6, which keeps the
    // glyph centred.
    const QRectF target(QPointF(width() - side, height() - side) / 2, QSizeF(side, side));
    AppIcons::paint(p, _icon, target, _colour);
}
