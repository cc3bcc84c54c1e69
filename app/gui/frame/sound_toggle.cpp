/*
 * Draws a checkable button as a sliding switch with a speaker icon on its knob. A change of the
 * checked state starts an animation that moves _position between 0 (off) and 1 (on), repainting at
 * each step. The colour and icon follow the checked state at once, while only the knob slides.
 */
#include "gui/frame/sound_toggle.h"

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"

#include <QPainter>
#include <QVariantAnimation>

SoundToggle::SoundToggle(bool on, QWidget *parent)
    : QAbstractButton(parent), _slide(new QVariantAnimation(this)), _position(on ? 1.0 : 0.0)
{
    setObjectName(QStringLiteral("soundToggle"));
    setCheckable(true);
    setChecked(on);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    _slide->setDuration(200);
    connect(_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        _position = v.toReal();
        update();
    });
    // Connected after setChecked(), so the initial state appears without a slide.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        _slide->stop();
        // Starting from the current position lets a toggle in mid-slide turn back without a jump.
        _slide->setStartValue(_position);
        _slide->setEndValue(checked ? 1.0 : 0.0);
        _slide->start();
    });
}

void SoundToggle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tone = isChecked() ? AppTheme::primary : AppTheme::grey;
    const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::withOpacity(tone, 0.3));
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal knob = height() - 2;
    // The knob keeps 1 px from the left edge at position 0 and from the right edge at 1.
    const QRectF knobRect(1 + _position * (width() - knob - 2), 1, knob, knob);
    p.setBrush(tone);
    p.drawEllipse(knobRect);
    AppIcons::paint(p, isChecked() ? AppIcon::volumeUp : AppIcon::volumeOff, knobRect.adjusted(5, 5, -5, -5),
                    AppTheme::white);
}
