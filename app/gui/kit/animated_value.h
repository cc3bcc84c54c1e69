#pragma once
// A number that moves to each new target over a fixed time along an easing curve, reporting every step:
// hover lifts and fades, tiles changing colour, bars growing to a new height. A new target starts from the
// value shown at that moment, so a change in mid-flight turns smoothly.
//
//   auto *grow = new AnimatedValue(200, [this](qreal v) { _scale = v; update(); }, this, 1.0);
//   grow->animateTo(1.05);

#include <QEasingCurve>
#include <QObject>
#include <functional>

class QVariantAnimation;

class AnimatedValue : public QObject
{
    Q_OBJECT
public:
    AnimatedValue(int durationMs, std::function<void(qreal)> onValue, QObject *parent, qreal initial = 0.0,
                  QEasingCurve curve = QEasingCurve::OutCubic);

    void animateTo(qreal target);
    // Stops any motion and shows `value` at once.
    void jumpTo(qreal value);
    qreal value() const { return _value; }
    qreal target() const { return _target; }
    bool isRunning() const;

private:
    void show(qreal value);

    QVariantAnimation *_animation;
    std::function<void(qreal)> _onValue;
    qreal _value;
    qreal _target;
};
