#include "features/tunzo_user/widgets/tinted_chip.h"

#include "gui/theme/app_theme.h"

#include <QPainter>

namespace
{

constexpr int chipPadding = 12;
constexpr int chipHeight = 36;
constexpr int badgeGap = 6;

QFont tintedChipFont()
{
    return AppTheme::font(AppTheme::textLabel, QFont::DemiBold);
}

QFont tintedChipBadgeFont()
{
    return AppTheme::font(AppTheme::textMicro, QFont::Bold);
}

int tintedChipBadgeWidth(const QString &badge)
{
    return badge.isEmpty() ? 0 : QFontMetrics(tintedChipBadgeFont()).horizontalAdvance(badge) + 10;
}

} // namespace

TintedChip::TintedChip(const QString &text, Look look, QWidget *parent) : QAbstractButton(parent), _look(look)
{
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TintedChip::sizeHint() const
{
    const int badge = tintedChipBadgeWidth(_look.badge);
    return {QFontMetrics(tintedChipFont()).horizontalAdvance(text()) + 2 * chipPadding +
                (badge ? badge + badgeGap : 0),
            chipHeight};
}

void TintedChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = isDown() || underMouse() ? AppTheme::blend(_look.fill, _look.text, 0.08) : _look.fill;
    p.setPen(QPen(_look.outline, 1));
    p.setBrush(fill);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    const int badge = tintedChipBadgeWidth(_look.badge);
    const int textWidth = QFontMetrics(tintedChipFont()).horizontalAdvance(text());
    const int start = (width() - textWidth - (badge ? badge + badgeGap : 0)) / 2;
    p.setPen(_look.text);
    p.setFont(tintedChipFont());
    p.drawText(QRect(start, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (!badge)
        return;
    const QRectF mark(start + textWidth + badgeGap, (height() - 16) / 2.0, badge, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(_look.badgeFill);
    p.drawRoundedRect(mark, 4, 4);
    p.setPen(AppTheme::white);
    p.setFont(tintedChipBadgeFont());
    p.drawText(mark, Qt::AlignCenter, _look.badge);
}
