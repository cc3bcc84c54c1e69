#include "gui/kit/animated_shimmer.h"

#include <QEasingCurve>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

// The wrapper's background laid over the child, opaque at the start of the entrance and clear at its end.
class EntranceCover : public QWidget
{
public:
    explicit EntranceCover(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("entranceCover"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setOpacity(qreal opacity)
    {
        _opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QColor colour = palette().color(QPalette::Window);
        colour.setAlphaF(float(std::clamp(_opacity, 0.0, 1.0)));
        QPainter(this).fillRect(rect(), colour);
    }

private:
    qreal _opacity = 1.0;
};

// The band drawn over the child while loading.
class ShimmerBand : public QWidget
{
public:
    ShimmerBand(QColor base, QColor highlight, QWidget *parent)
        : QWidget(parent), _base(base), _highlight(highlight), _sweep(new QVariantAnimation(this))
    {
        setObjectName(QStringLiteral("shimmerBand"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        _sweep->setStartValue(0.0);
        _sweep->setEndValue(1.0);
        _sweep->setDuration(1500);
        _sweep->setLoopCount(-1);
        QObject::connect(_sweep, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }
    void setRunning(bool running)
    {
        setVisible(running);
        if (running) {
            raise();
            _sweep->start();
        } else {
            _sweep->stop();
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal t = _sweep->currentValue().toReal();
        const qreal w = width();
        // The gradient spans one width and travels from fully left of the child to fully right.
        QLinearGradient g(QPointF(-w + 2 * w * t, 0), QPointF(2 * w * t, 0));
        g.setColorAt(0.0, _base);
        g.setColorAt(0.35, _base);
        g.setColorAt(0.5, _highlight);
        g.setColorAt(0.65, _base);
        g.setColorAt(1.0, _base);
        QPainter(this).fillRect(rect(), g);
    }

private:
    QColor _base;
    QColor _highlight;
    QVariantAnimation *_sweep;
};

AnimatedShimmer::AnimatedShimmer(QWidget *child, Options options, QWidget *parent)
    : QWidget(parent), _child(child), _options(options), _cover(new EntranceCover(this)),
      _entranceAnimation(new QVariantAnimation(this)),
      _band(new ShimmerBand(options.baseColour, options.highlightColour, this))
{
    setObjectName(QStringLiteral("animatedShimmer"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_child);
    _entranceAnimation->setStartValue(0.0);
    _entranceAnimation->setEndValue(1.0);
    _entranceAnimation->setDuration(options.durationMs);
    connect(_entranceAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        _entrance = v.toReal();
        applyEntrance();
    });
    // Starts on the next turn of the event loop, and only while this view still exists.
    QTimer::singleShot(0, this, [this] { _entranceAnimation->start(); });
    _band->setRunning(options.loading);
    applyEntrance();
}

void AnimatedShimmer::applyEntrance()
{
    // Slide on an ease-out cubic curve, fade on a plain ease-out curve.
    const qreal slide = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(_entrance);
    const qreal fade = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(_entrance);
    const bool entering = _entrance < 1.0;
    _child->move(0, entering ? qRound((1.0 - slide) * 0.15 * _child->height()) : 0);
    _cover->setGeometry(rect());
    _cover->setOpacity(1.0 - fade);
    _cover->setVisible(entering);
    if (entering)
        _cover->raise();
    _band->raise();
}

void AnimatedShimmer::setLoading(bool loading)
{
    _options.loading = loading;
    _band->setGeometry(rect());
    _band->setRunning(loading);
}

void AnimatedShimmer::resizeEvent(QResizeEvent *)
{
    // The band and the cover lie over the wrapper; they are no part of the layout.
    _band->setGeometry(rect());
    _cover->setGeometry(rect());
}
