/*
 * Paints a menu row by hand over a plain button, which supplies the click handling and stores the
 * label. Selection is fixed at construction; hover is tracked by the enter and leave events, each
 * asking for a repaint.
 */
#include "gui/frame/drawer_menu_item.h"

#include "gui/theme/app_theme.h"

#include <QPainter>

DrawerMenuItem::DrawerMenuItem(const QPixmap &icon, const QString &label, bool isSelected, QWidget *parent)
    : QAbstractButton(parent), _icon(icon), _selected(isSelected)
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(sizeHint().height());
}

void DrawerMenuItem::enterEvent(QEnterEvent *)
{
    _hovered = true;
    update();
}

void DrawerMenuItem::leaveEvent(QEvent *)
{
    _hovered = false;
    update();
}

void DrawerMenuItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // For a 200 by 48 row the box spans x 4 to 196 and y 3 to 45.
    const QRectF box = QRectF(rect()).adjusted(4, 3, -4, -3);
    if (_selected || _hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(_selected ? AppTheme::primary : AppTheme::withOpacity(AppTheme::white, 0.05));
        painter.drawRoundedRect(box, AppTheme::buttonRadius, AppTheme::buttonRadius);
    }
    const qreal iconSize = 22;
    const QRectF iconBox(box.left() + 14, box.center().y() - iconSize / 2, iconSize, iconSize);
    // Dims only the icon of an idle row; the opacity must return to 1 before the label is drawn.
    painter.setOpacity(_selected || _hovered ? 1.0 : 0.7);
    painter.drawPixmap(iconBox.toRect(), _icon);
    painter.setOpacity(1.0);
    painter.setPen(AppTheme::white);
    painter.setFont(AppTheme::font(AppTheme::textBody, _selected ? QFont::DemiBold : QFont::Medium));
    // In that 200-pixel row the text runs from 52 to 172, clear of the dot at 179 to 185.
    const QRectF textBox(iconBox.right() + 12, box.top(), box.right() - iconBox.right() - 36, box.height());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, int(textBox.width())));
    if (_selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppTheme::white);
        painter.drawEllipse(QPointF(box.right() - 14, box.center().y()), 3, 3);
    }
}
