#include "features/tunzo_user/widgets/guest_glyphs.h"

#include "gui/theme/app_icons.h"

#include <QPainter>

namespace
{

AppIcon iconOf(GuestGlyph glyph)
{
    switch (glyph) {
    case GuestGlyph::trash:
        return AppIcon::deleteBin;
    case GuestGlyph::gift:
        return AppIcon::loyalty;
    case GuestGlyph::star:
        return AppIcon::star;
    case GuestGlyph::starOutline:
        return AppIcon::starOutline;
    case GuestGlyph::bellOff:
        return AppIcon::bellOff;
    case GuestGlyph::store:
        return AppIcon::store;
    }
    return AppIcon::star;
}

} // namespace

namespace GuestGlyphs
{

void paint(QPainter &painter, GuestGlyph glyph, const QRectF &rect, const QColor &colour)
{
    AppIcons::paint(painter, iconOf(glyph), rect, colour);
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
