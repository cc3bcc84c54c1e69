/*
 * Paints one figure as a clickable card without child widgets. Title, icon and colour are fixed at
 * construction; setValue and the hover events change the remaining state and ask for a repaint.
 * The paint code works out the whole arrangement from the current size, so a resize needs no
 * handling of its own.
 */
#include "features/admin/dashboard/widgets/dashboard_metric_card.h"

#include "gui/theme/app_theme.h"

#include <QPainter>

DashboardMetricCard::DashboardMetricCard(const QString &title, AppIcon icon, const QColor &colour,
                                         QWidget *parent)
    : QAbstractButton(parent), _title(title), _icon(icon), _colour(colour)
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    // Fixed at the hint's 96 pixels in both arrangements, so the grid can count on one row height.
    setFixedHeight(sizeHint().height());
}

void DashboardMetricCard::setValue(const QString &value)
{
    _value = value;
    // The value is only painted, so assistive tools learn it from this description.
    setAccessibleDescription(value);
    update();
}

void DashboardMetricCard::enterEvent(QEnterEvent *)
{
    _hovered = true;
    update();
}

void DashboardMetricCard::leaveEvent(QEvent *)
{
    _hovered = false;
    update();
}

void DashboardMetricCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal lift = _hovered ? 3 : 0;
    // Hovering moves both edges up by 3 pixels and keeps the height: in a widget 96 pixels high
    // the card spans 4 to 95 at rest and 1 to 92 when hovered, so the lift is not clipped at the
    // top.
    const QRectF card = QRectF(rect()).adjusted(1, 4 - lift, -1, -1 - lift);
    QColor border = _hovered ? _colour : AppTheme::lightGrey;
    if (_hovered)
        border.setAlphaF(0.5);
    painter.setPen(QPen(border, 1));
    painter.setBrush(AppTheme::white);
    painter.drawRoundedRect(card, 14, 14);

    QColor tint = _colour;
    tint.setAlphaF(0.12);
    // Measures with the painter's font at the time of the call, so the font has to be set before
    // the text is elided.
    const auto elided = [&](const QString &text, qreal width) {
        return painter.fontMetrics().elidedText(text, Qt::ElideRight, int(width));
    };
    // At rest the icon takes 12 to 44 from the top, the value 46 to 70 and the title 70 to 86,
    // which fits above the card's lower edge at 95.
    if (isCompact()) {
        const QRectF circle(card.left() + 10, card.top() + 8, 32, 32);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawEllipse(circle);
        AppIcons::paint(painter, _icon, circle.adjusted(7, 7, -7, -7), _colour);
        painter.setPen(AppTheme::nearBlack);
        painter.setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
        const QRectF valueBox(card.left() + 10, circle.bottom() + 2, card.width() - 20, 24);
        painter.drawText(valueBox, Qt::AlignLeft | Qt::AlignVCenter, elided(_value, valueBox.width()));
        painter.setPen(AppTheme::greyText);
        painter.setFont(AppTheme::font(AppTheme::textCaption));
        const QRectF titleBox(card.left() + 10, valueBox.bottom(), card.width() - 20, 16);
        painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, elided(_title, titleBox.width()));
        return;
    }
    const QRectF circle(card.right() - 56, card.center().y() - 21, 42, 42);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawEllipse(circle);
    AppIcons::paint(painter, _icon, circle.adjusted(10, 10, -10, -10), _colour);
    // On a card 160 pixels wide the circle starts at 103, which leaves 103 - 1 - 24 = 78 pixels:
    // the text runs from 15 to 93 and stops 10 short of the circle.
    const qreal textWidth = circle.left() - card.left() - 24;
    painter.setPen(AppTheme::greyText);
    painter.setFont(AppTheme::font(AppTheme::textLabel));
    const QRectF titleBox(card.left() + 14, card.top() + 14, textWidth, 20);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, elided(_title, textWidth));
    painter.setPen(AppTheme::nearBlack);
    painter.setFont(AppTheme::font(AppTheme::textLarge, QFont::Bold));
    const QRectF valueBox(card.left() + 14, titleBox.bottom() + 6, textWidth, 32);
    painter.drawText(valueBox, Qt::AlignLeft | Qt::AlignVCenter, elided(_value, textWidth));
}
