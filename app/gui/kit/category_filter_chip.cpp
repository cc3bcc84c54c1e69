/*
 * Paints the chip's box, shadow and badge by hand and leaves the words to a child label. Hovering
 * sets the target of the lift, whose progress is used twice: placeContent moves the label through
 * the layout margins, and paintEvent moves the drawn box by the same distance. Room for the lift
 * and the badge is part of the widget from the start, so rising does not change its size.
 */
#include "gui/kit/category_filter_chip.h"

#include "gui/kit/hover_lift.h"
#include "gui/kit/keyboard_focus.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace
{
constexpr int kLift = 3;
constexpr int kBadge = 20;
// Room above and right of the chip for the badge; as much is kept below, so the chip's face stands in the
// middle of its widget and lines up with the chips beside it that have no badge.
constexpr int kBadgeOverlap = 8;
} // namespace

CategoryFilterChip::CategoryFilterChip(const QString &label, bool selected, std::optional<int> count,
                                       std::function<void()> onTap, const QColor &selectedColour,
                                       QWidget *parent)
    : HoverWidget(parent), _selected(selected), _count(count), _selectedColour(selectedColour),
      _lift(new HoverLift(
          200, [this](qreal p) { placeContent(p); }, this))
{
    setObjectName(QStringLiteral("categoryFilterChip"));
    setOnTap(std::move(onTap));
    // Read as it shows: its words and the count on its badge ("All 7").
    setAccessibleName(count ? label + QLatin1Char(' ') + QString::number(*count) : label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    auto *text = new QLabel(label, this);
    text->setObjectName(QStringLiteral("chipLabel"));
    text->setTextFormat(Qt::PlainText);
    text->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    StyleRole::set(text, selected ? Style::Role::onPrimary : Style::Role::body);
    // Lets hovering and clicks on the words reach the chip itself.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(text);
    // Has to follow the creation of the layout, whose margins it sets.
    placeContent(0.0);
}

QString CategoryFilterChip::countText() const
{
    return _count ? QString::number(*_count) : QString();
}

void CategoryFilterChip::placeContent(qreal lift)
{
    const int up = qRound(lift * kLift);
    const int room = _count ? kBadgeOverlap : 0;
    // What leaves the top margin is added to the bottom one, so their sum stays the same. With a
    // badge and a full lift of 3, the top is 8 + 3 - 3 = 8 and the bottom 8 + 3 + 3 = 14, each
    // plus Spacing::s2.
    layout()->setContentsMargins(Spacing::s3, room + kLift + Spacing::s2 - up, Spacing::s3 + room,
                                 room + Spacing::s2 + up + kLift);
    update();
}

void CategoryFilterChip::onHoverChanged(bool hovered)
{
    _lift->setTarget(hovered);
}

void CategoryFilterChip::paintEvent(QPaintEvent *)
{
    const qreal p = _lift->progress();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int room = _count ? kBadgeOverlap : 0;
    // The half pixel puts the 1 pixel outline on whole pixels. In a widget 50 high with a badge
    // the box runs from 11.5 to 38.5, so its middle stays at 25.
    QRectF chip = QRectF(rect()).adjusted(0.5, room + kLift + 0.5, -room - 0.5, -room - kLift - 0.5);
    chip.translate(0, -p * kLift);
    QPainterPath path;
    path.addRoundedRect(chip, AppTheme::chipRadius, AppTheme::chipRadius);
    if (p > 0) {
        const QColor shadow = _selected ? _selectedColour : AppTheme::black;
        QPainterPath below;
        below.addRoundedRect(chip.translated(0, 3), AppTheme::chipRadius, AppTheme::chipRadius);
        // The shadow fades in with the lift: half way up its opacity is 0.1.
        painter.fillPath(below, AppTheme::withOpacity(shadow, 0.2 * p));
    }
    painter.fillPath(path, _selected ? _selectedColour : AppTheme::white);
    painter.setPen(QPen(_selected ? _selectedColour : AppTheme::lightGrey, 1));
    // No brush is set yet, so this draws only the outline and keeps the fill.
    painter.drawPath(path);
    if (KeyboardFocus::shows(this)) {
        painter.setPen(QPen(AppTheme::primary, 1, Qt::DashLine));
        painter.drawPath(path);
    }
    if (_count) {
        // The badge sticks out 8 pixels above and to the right of the box and covers 12 of it each
        // way. At rest its top is at 3.5 and at full lift at 0.5, still inside the widget.
        const QRectF badge(chip.right() - kBadge + kBadgeOverlap, chip.top() - kBadgeOverlap, kBadge, kBadge);
        painter.setPen(QPen(AppTheme::white, 1.5));
        painter.setBrush(AppTheme::black);
        painter.drawEllipse(badge);
        painter.setPen(AppTheme::white);
        painter.setFont(AppTheme::font(AppTheme::textMicro, QFont::Bold));
        painter.drawText(badge, Qt::AlignCenter, countText());
    }
}
