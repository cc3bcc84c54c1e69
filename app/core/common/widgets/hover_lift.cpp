/*
 * Animates a progress value between 0 and 1, storing each step before passing it to the optional
 * callback.
 */
#include "core/common/widgets/hover_lift.h"

#include <QVariantAnimation>

HoverLift::HoverLift(int durationMs, std::function<void(qreal)> onProgress, QObject *parent)
    : QObject(parent), _animation(new QVariantAnimation(this)), _onProgress(std::move(onProgress))
{
    _animation->setDuration(durationMs);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        _progress = v.toReal();
        if (_onProgress)
            _onProgress(_progress);
    });
}

void HoverLift::setTarget(bool hovered)
{
    // Restarting from the current progress avoids a jump: leaving at 0.6 runs from 0.6 to 0, over
    // the full duration.
    _animation->stop();
    _animation->setStartValue(_progress);
    _animation->setEndValue(hovered ? 1.0 : 0.0);
    _animation->start();
}
