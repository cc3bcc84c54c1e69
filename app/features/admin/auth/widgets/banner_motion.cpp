/*
 * Runs three endless animations from 0 to 1 and stores the values derived from them for a painter
 * to read. Only the float emits ticked(), so listeners get one signal per step; the pulse and the
 * rotation change silently and are picked up at the next tick.
 */
#include "features/admin/auth/widgets/banner_motion.h"

#include <QEasingCurve>
#include <QVariantAnimation>

namespace
{

QVariantAnimation *loop(QObject *owner, int periodMs)
{
    auto *animation = new QVariantAnimation(owner);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(periodMs);
    animation->setLoopCount(-1);
    return animation;
}

} // namespace

// Folds `t` into a rise and a fall before easing. Between -10 and 10, t = 0.25 gives 0, 0.5 gives
// 10 and 1 gives -10 again, so a loop restarts without a jump.
double BannerMotion::backAndForth(double t, double from, double to)
{
    const double phase = t < 0.5 ? t * 2.0 : 2.0 - t * 2.0;
    const double eased = QEasingCurve(QEasingCurve::InOutSine).valueForProgress(phase);
    return from + (to - from) * eased;
}

BannerMotion::BannerMotion(QObject *parent) : QObject(parent)
{
    // The duration covers both directions, hence twice the time of one way.
    auto *floating = loop(this, 2 * 3000);
    connect(floating, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        _float = backAndForth(v.toDouble(), -10.0, 10.0);
        Q_EMIT ticked();
    });
    auto *pulse = loop(this, 2 * 2000);
    connect(pulse, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { _pulse = backAndForth(v.toDouble(), 0.92, 1.08); });
    auto *rotation = loop(this, 20000);
    connect(rotation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { _rotation = v.toDouble(); });
    floating->start();
    pulse->start();
    rotation->start();
}
