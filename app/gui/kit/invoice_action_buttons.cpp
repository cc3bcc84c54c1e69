/*
 * Two tappable buttons share one column of icon over label, made by buildColumn, and differ in the
 * background they paint. The hovered flag of HoverWidget drives both parts of the effect: the
 * builder shifts the layout margins, and hoveredChanged asks for a repaint of the background. The
 * lift jumps between two states without animation.
 */
#include "gui/kit/invoice_action_buttons.h"

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace
{

constexpr int kLift = 2;

QPixmap iconPixmap(const InvoiceActionIcon &icon, const QColor &colour, int size)
{
    return icon ? icon(colour, size) : AppIcons::pixmap(AppIcon::add, colour, size);
}

// Icon above a centred label; the top margin gives way by the lift while hovered.
void buildColumn(HoverWidget *button, const InvoiceActionIcon &icon, const QString &label,
                 const QColor &colour, int iconSize, int padding)
{
    auto *column = new QVBoxLayout(button);
    column->setSpacing(Spacing::s1);
    auto *picture = new QLabel(button);
    picture->setAlignment(Qt::AlignCenter);
    // The icon is drawn once, in its final colour and size; hovering does not draw it again.
    picture->setPixmap(iconPixmap(icon, colour, iconSize));
    auto *text = new QLabel(label, button);
    text->setObjectName(QStringLiteral("actionLabel"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, colour);
    text->setPalette(palette);
    column->addWidget(picture);
    column->addWidget(text);
    button->setAccessibleName(label);
    // setBuilder runs this at once, which sets the rest margins. With padding 12, top and bottom
    // go from 12 and 12 to 10 and 14 on hover: the sum stays 24, so the button asks for the same
    // height and its neighbours stay put.
    button->setBuilder([column, padding](bool hovered) {
        const int lift = hovered ? kLift : 0;
        column->setContentsMargins(padding, padding - lift, padding, padding + lift);
    });
}

} // namespace

InvoiceVerticalActionButton::InvoiceVerticalActionButton(InvoiceActionIcon icon, const QString &label,
                                                         QColor colour, std::function<void()> onTap,
                                                         QWidget *parent)
    : HoverWidget(parent), _colour(colour)
{
    setOnTap(std::move(onTap));
    buildColumn(this, icon, label, AppTheme::white, 24, 12);
    connect(this, &HoverWidget::hoveredChanged, this, qOverload<>(&QWidget::update));
}

void InvoiceVerticalActionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int lift = isHovered() ? kLift : 0;
    // The 2-pixel margin leaves room for the lift. At rest the tile runs from 2 to height - 2,
    // hovered from 0 to height - 4, so it moves without changing size.
    const QRectF tile = QRectF(rect()).adjusted(2, 2 - lift, -2, -2 - lift);
    if (isHovered()) {
        QColor shadow = _colour;
        shadow.setAlpha(80);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        // Drawn before the tile, which then covers all but its lower edge. Moved down by 3 it ends
        // at height - 1, still inside the widget.
        painter.drawRoundedRect(tile.translated(0, 3), 10, 10);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(isHovered() ? _colour.lighter(115) : _colour);
    painter.drawRoundedRect(tile, 10, 10);
}

InvoiceCompactActionButton::InvoiceCompactActionButton(InvoiceActionIcon icon, const QString &label,
                                                       std::function<void()> onTap, QWidget *parent)
    : HoverWidget(parent)
{
    setOnTap(std::move(onTap));
    buildColumn(this, icon, label, AppTheme::primary, 22, 6);
    connect(this, &HoverWidget::hoveredChanged, this, qOverload<>(&QWidget::update));
}

void InvoiceCompactActionButton::paintEvent(QPaintEvent *)
{
    // At rest no background is painted, and only the icon and label show.
    if (!isHovered())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::hoverGrey);
    // The backdrop ends 2 pixels above the bottom edge, so of the hovered bottom margin of 6 + 2 =
    // 8 pixels, 6 lie on it.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0, 0, 0, -kLift), 8, 8);
}
