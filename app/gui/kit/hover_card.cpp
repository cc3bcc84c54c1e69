#include "gui/kit/hover_card.h"

#include "gui/kit/hover_lift.h"
#include "gui/theme/app_theme.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <cmath>

HoverCard::HoverCard(Look look, std::function<void()> onTap, QWidget *parent)
    : HoverWidget(parent), _look(std::move(look)), _lift(new HoverLift(
                                                       _look.durationMs, [this](qreal) { place(); }, this)),
      _shadow(_look.shadow.alpha() || _look.hoverShadow.alpha() ? new QGraphicsDropShadowEffect(this)
                                                                : nullptr)
{
    if (_shadow)
        setGraphicsEffect(_shadow);
    setOnTap(std::move(onTap));
    place();
}

void HoverCard::setLook(Look look)
{
    _look = std::move(look);
    place();
}

qreal HoverCard::hoverProgress() const
{
    return _lift->progress();
}

QRectF HoverCard::cardRect() const
{
    const qreal up = std::round(_look.rise * hoverProgress());
    return QRectF(rect()).adjusted(0, _look.rise - up, 0, -up);
}

QColor HoverCard::borderColour() const
{
    const QColor hover = _look.hoverBorder.isValid() ? _look.hoverBorder : _look.border;
    return AppTheme::blend(_look.border, hover, hoverProgress());
}

QColor HoverCard::fillColour() const
{
    return AppTheme::blend(_look.fill, _look.hoverFill.isValid() ? _look.hoverFill : _look.fill,
                           hoverProgress());
}

qreal HoverCard::borderWidth() const
{
    return _look.borderWidth + (_look.hoverBorderWidth - _look.borderWidth) * hoverProgress();
}

void HoverCard::onHoverChanged(bool hovered)
{
    _lift->setTarget(hovered);
}

void HoverCard::place()
{
    const qreal t = hoverProgress();
    const int up = qRound(_look.rise * t);
    setContentsMargins(0, _look.rise - up, 0, up);
    if (_shadow) {
        _shadow->setColor(AppTheme::blend(_look.shadow, _look.hoverShadow, t));
        _shadow->setBlurRadius(_look.shadowBlur + (_look.hoverShadowBlur - _look.shadowBlur) * t);
        _shadow->setOffset(0, 2 + 2 * t);
    }
    update();
}

void HoverCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = cardRect();
    const qreal width = borderWidth();
    painter.setPen(QPen(borderColour(), width));
    painter.setBrush(fillColour());
    const qreal half = width / 2;
    painter.drawRoundedRect(box.adjusted(half, half, -half, -half), _look.radius, _look.radius);
}
