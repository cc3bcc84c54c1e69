#include "features/admin/manual_bill/view/lifting_card.h"

#include "gui/kit/hover_lift.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

LiftingCard::LiftingCard(Look look, std::function<void()> onTap, QWidget *parent)
    : HoverWidget(parent), _look(std::move(look)), _content(new QVBoxLayout(this)),
      _lift(new HoverLift(
          200, [this](qreal progress) { applyLift(progress); }, this))
{
    setOnTap(std::move(onTap));
    _content->setSpacing(Spacing::s1);
    applyLift(0);
}

void LiftingCard::setAccent(const QColor &accent)
{
    _look.accent = accent;
    update();
}

void LiftingCard::applyLift(qreal progress)
{
    const int rise = qRound(kRise * progress);
    const int p = _look.padding;
    const int strip = _look.topStrip ? 4 : 0;
    _content->setContentsMargins(p, p + strip + kRise - rise, p, p + rise);
    update();
}

void LiftingCard::onHoverChanged(bool hovered)
{
    _lift->setTarget(hovered);
}

void LiftingCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal progress = _lift->progress();
    const QRectF card = QRectF(rect()).adjusted(1, 1 + kRise * (1 - progress), -1, -1 - kRise * progress);
    const int radius = _look.radius;

    // The shadow: the accent colour, faint at rest and stronger while lifted.
    QColor shade = _look.accent;
    shade.setAlphaF(0.08 + 0.12 * progress);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(card.translated(0, 2 + 2 * progress), radius, radius);

    QPainterPath outline;
    outline.addRoundedRect(card, radius, radius);
    painter.fillPath(outline, AppTheme::white);
    if (_look.topStrip) {
        painter.save();
        painter.setClipPath(outline);
        painter.fillRect(QRectF(card.left(), card.top(), card.width(), 4), _look.accent);
        painter.restore();
    }
    painter.setPen(QPen(progress > 0.5 ? _look.accent : _look.border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}
