#include "features/tunzo_user/widgets/guest_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace
{

QPainterPath starPath(const QRectF &r)
{
    QPainterPath path;
    const QPointF c = r.center();
    const qreal outer = std::min(r.width(), r.height()) / 2;
    const qreal inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF p(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle) + outer * 0.06);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void paintTrash(QPainter &p, const QRectF &r, const QColor &colour)
{
    const qreal u = r.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(r.left() + 5 * u, r.top() + 4 * u, 14 * u, 2 * u));
    p.drawRect(QRectF(r.left() + 9 * u, r.top() + 2.5 * u, 6 * u, 2 * u));
    QPainterPath body;
    body.addRoundedRect(QRectF(r.left() + 6.5 * u, r.top() + 7 * u, 11 * u, 14 * u), 1.5 * u, 1.5 * u);
    p.drawPath(body);
}

void paintGift(QPainter &p, const QRectF &r, const QColor &colour)
{
    const qreal u = r.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(r.left() + 3 * u, r.top() + 8 * u, 18 * u, 4 * u));
    p.drawRect(QRectF(r.left() + 4.5 * u, r.top() + 12.8 * u, 15 * u, 8.2 * u));
    p.setPen(QPen(colour, 1.8 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(r.left() + 6.5 * u, r.top() + 3.5 * u, 5.5 * u, 4.5 * u));
    p.drawEllipse(QRectF(r.left() + 12 * u, r.top() + 3.5 * u, 5.5 * u, 4.5 * u));
    p.setPen(QPen(Qt::white, 1.6 * u));
    p.drawLine(QPointF(r.left() + 12 * u, r.top() + 8 * u), QPointF(r.left() + 12 * u, r.top() + 21 * u));
}

void paintBellOff(QPainter &p, const QRectF &r, const QColor &colour)
{
    const qreal u = r.width() / 24.0;
    QPainterPath bell;
    bell.moveTo(r.left() + 5 * u, r.top() + 17 * u);
    bell.lineTo(r.left() + 7 * u, r.top() + 14.5 * u);
    bell.lineTo(r.left() + 7 * u, r.top() + 10 * u);
    bell.cubicTo(r.left() + 7 * u, r.top() + 4 * u, r.left() + 17 * u, r.top() + 4 * u, r.left() + 17 * u,
                 r.top() + 10 * u);
    bell.lineTo(r.left() + 17 * u, r.top() + 14.5 * u);
    bell.lineTo(r.left() + 19 * u, r.top() + 17 * u);
    bell.closeSubpath();
    p.setPen(QPen(colour, 1.8 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bell);
    p.drawLine(QPointF(r.left() + 10.5 * u, r.top() + 19.5 * u),
               QPointF(r.left() + 13.5 * u, r.top() + 19.5 * u));
    p.drawLine(QPointF(r.left() + 3.5 * u, r.top() + 3.5 * u),
               QPointF(r.left() + 20.5 * u, r.top() + 20.5 * u));
}

void paintStore(QPainter &p, const QRectF &r, const QColor &colour)
{
    const qreal u = r.width() / 24.0;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(r.left() + 4 * u, r.top() + 4 * u, 16 * u, 2 * u));
    QPainterPath awning;
    awning.moveTo(r.left() + 4 * u, r.top() + 7 * u);
    awning.lineTo(r.left() + 20 * u, r.top() + 7 * u);
    awning.lineTo(r.left() + 21 * u, r.top() + 11 * u);
    awning.lineTo(r.left() + 3 * u, r.top() + 11 * u);
    awning.closeSubpath();
    p.drawPath(awning);
    p.drawRect(QRectF(r.left() + 5 * u, r.top() + 12 * u, 2 * u, 8 * u));
    p.drawRect(QRectF(r.left() + 5 * u, r.top() + 18 * u, 14 * u, 2 * u));
    p.drawRect(QRectF(r.left() + 17 * u, r.top() + 12 * u, 2 * u, 8 * u));
    p.drawRect(QRectF(r.left() + 9 * u, r.top() + 13 * u, 6 * u, 3 * u));
}

} // namespace

namespace GuestGlyphs
{

void paint(QPainter &painter, GuestGlyph glyph, const QRectF &rect, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
    case GuestGlyph::trash:
        paintTrash(painter, rect, colour);
        break;
    case GuestGlyph::gift:
        paintGift(painter, rect, colour);
        break;
    case GuestGlyph::star:
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(starPath(rect));
        break;
    case GuestGlyph::starOutline:
        painter.setPen(QPen(colour, std::max(1.2, rect.width() / 16)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(starPath(rect.adjusted(1, 1, -1, -1)));
        break;
    case GuestGlyph::bellOff:
        paintBellOff(painter, rect, colour);
        break;
    case GuestGlyph::store:
        paintStore(painter, rect, colour);
        break;
    }
    painter.restore();
}

} // namespace GuestGlyphs

GlyphView::GlyphView(GuestGlyph glyph, const QColor &colour, int size, QWidget *parent)
    : QWidget(parent), _glyph(glyph), _colour(colour), _size(size)
{
    setFixedSize(size, size);
}

void GlyphView::setGlyph(GuestGlyph glyph, const QColor &colour)
{
    _glyph = glyph;
    _colour = colour;
    update();
}

void GlyphView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    GuestGlyphs::paint(p, _glyph, QRectF(rect()), _colour);
}
