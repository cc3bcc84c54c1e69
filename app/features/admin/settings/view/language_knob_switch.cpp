#include "features/admin/settings/view/language_knob_switch.h"

#include "gui/kit/animated_value.h"
#include "gui/theme/app_theme.h"

#include <QPainter>

// The track's size, the knob's gap to the track's edge and the time of one slide.
static constexpr QSize kTrack(56, 28);
static constexpr int kKnobInset = 2;
static constexpr int kSlideMs = 200;

LanguageKnobSwitch::LanguageKnobSwitch(QWidget *parent)
    : QAbstractButton(parent), _slide(new AnimatedValue(
                                   kSlideMs, [this](qreal) { update(); }, this))
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kTrack);
}

void LanguageKnobSwitch::showLanguage(bool hindi, const QString &mark)
{
    setChecked(hindi);
    setText(mark);
    const qreal end = hindi ? 1.0 : 0.0;
    if (isVisible())
        _slide->animateTo(end);
    else
        _slide->jumpTo(end);
}

QRectF LanguageKnobSwitch::knobRect() const
{
    const qreal diameter = height() - 2 * kKnobInset;
    const qreal travel = width() - 2 * kKnobInset - diameter;
    return {kKnobInset + _slide->value() * travel, qreal(kKnobInset), diameter, diameter};
}

void LanguageKnobSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::primary);
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    const QRectF knob = knobRect();
    painter.setBrush(AppTheme::white);
    painter.drawEllipse(knob);
    painter.setPen(AppTheme::primary);
    painter.setFont(AppTheme::font(AppTheme::textMicro, QFont::Bold));
    painter.drawText(knob, Qt::AlignCenter, text());
}
