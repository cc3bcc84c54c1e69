/*
 * Wraps a QVariantAnimation so that each value, animated or set directly, passes through show,
 * which stores it and then calls the callback.
 */
#include "gui/kit/animated_value.h"

#include <QVariantAnimation>
#include <algorithm>

AnimatedValue::AnimatedValue(int durationMs, std::function<void(qreal)> onValue, QObject *parent,
                             qreal initial, QEasingCurve curve)
    : QObject(parent), _animation(new QVariantAnimation(this)), _onValue(std::move(onValue)), _value(initial),
      _target(initial)
{
    // Zero or negative durations become 1 ms, since QVariantAnimation does not accept a negative
    // one.
    _animation->setDuration(std::max(1, durationMs));
    _animation->setEasingCurve(curve);
    connect(_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { show(v.toReal()); });
}

void AnimatedValue::animateTo(qreal target)
{
    _target = target;
    _animation->stop();
    // qFuzzyCompare is relative and unreliable near zero, hence the shift by 1. When already
    // there, the target is reported once without starting an animation.
    if (qFuzzyCompare(1.0 + _value, 1.0 + target)) {
        show(target);
        return;
    }
    _animation->setStartValue(_value);
    _animation->setEndValue(target);
    _animation->start();
}

void AnimatedValue::jumpTo(qreal value)
{
    _animation->stop();
    _target = value;
    show(value);
}

bool AnimatedValue::isRunning() const
{
    return _animation->state() == QAbstractAnimation::Running;
}

void AnimatedValue::show(qreal value)
{
    // Stored before the callback runs, so a callback that reads value() sees the new number.
    _value = value;
    if (_onValue)
        _onValue(value);
}
