/*
 * Draws a sliding pill switch whose _on changes only in setOn; a click emits its signal but flips
 * nothing here. setOn records the state and runs _slide, which writes the position property
 * through setPosition. Each write repaints the thumb.
 */
#include "features/admin/menu/widgets/availability_switch.h"

#include "gui/theme/app_theme.h"

#include <QPainter>

AvailabilitySwitch::AvailabilitySwitch(Metrics metrics, QWidget *parent)
    : QAbstractButton(parent), _metrics(metrics), _slide(this, "position")
{
    setFixedSize(metrics.size);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    _slide.setDuration(metrics.durationMs);
    _slide.setEasingCurve(QEasingCurve::InOutCubic);
}

void AvailabilitySwitch::setOn(bool on)
{
    if (on == _on && _slide.state() != QAbstractAnimation::Running)
        return;
    _on = on;
    setChecked(on);
    const qreal target = on ? 1.0 : 0.0;
    if (!isVisible()) {
        setPosition(target);
        return;
    }
    // Starting from the present position lets a reversal halfway, say at 0.5, turn back without a
    // jump.
    _slide.stop();
    _slide.setStartValue(_position);
    _slide.setEndValue(target);
    _slide.start();
}

void AvailabilitySwitch::setPosition(qreal position)
{
    _position = position;
    update();
}

void AvailabilitySwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(_on ? AppTheme::materialGreen : AppTheme::materialRed);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // For desktop, inset is (24 - 18) / 2 = 3 and travel is 48 - 6 - 18 = 24, so the thumb's left
    // edge runs from 3 to 27.
    const qreal inset = (track.height() - _metrics.thumb) / 2;
    const qreal travel = track.width() - 2 * inset - _metrics.thumb;
    painter.setBrush(AppTheme::white);
    painter.drawEllipse(QRectF(inset + travel * _position, inset, _metrics.thumb, _metrics.thumb));
}
