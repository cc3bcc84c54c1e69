#include "gui/kit/glyph_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

GlyphButton::GlyphButton(AppIcon icon, int glyphSize, QWidget *parent) : QToolButton(parent), _glyph(icon)
{
    // The icon size sets the size hint; the style sheet's padding comes round it.
    setIconSize(QSize(glyphSize, glyphSize));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAttribute(Qt::WA_Hover);
}

void GlyphButton::setColour(const QColor &colour)
{
    _colour = colour;
    update();
}

void GlyphButton::setHoverColour(const QColor &colour)
{
    _hoverColour = colour;
    update();
}

QColor GlyphButton::glyphColour() const
{
    if (_hovered && _hoverColour.isValid())
        return _hoverColour;
    return _colour.isValid() ? _colour : palette().color(QPalette::ButtonText);
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    // The glyph says what the button does; a button that opens a menu draws no arrow beside it.
    option.features &= ~QStyleOptionToolButton::HasMenu;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QSize side = iconSize();
    const QRectF box(QPointF(width() - side.width(), height() - side.height()) / 2, side);
    AppIcons::paint(painter, _glyph, box, glyphColour());
}

void GlyphButton::enterEvent(QEnterEvent *event)
{
    QToolButton::enterEvent(event);
    _hovered = true;
    update();
}

void GlyphButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    _hovered = false;
    update();
}
