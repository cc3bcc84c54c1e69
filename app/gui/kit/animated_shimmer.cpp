#include "gui/kit/animated_shimmer.h"

#include <QEasingCurve>
#include <QGraphicsEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

// Paints the child lowered by the rest of its slide and faded by the entrance; off once the entrance ended.
class EntranceEffect : public QGraphicsEffect
{
public:
    using QGraphicsEffect::QGraphicsEffect;

    void setProgress(qreal progress)
    {
        _progress = progress;
        setEnabled(progress < 1.0);
        update();
    }

protected:
    void draw(QPainter *painter) override
    {
        // Slide on an ease-out cubic curve, fade on a plain ease-out curve.
        const qreal slide = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(_progress);
        const qreal fade = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(_progress);
        const qreal lowered = (1.0 - slide) * 0.15 * sourceBoundingRect(Qt::LogicalCoordinates).height();
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset);
        if (pixmap.isNull())
            return;
        const QTransform logical = painter->worldTransform();
        const QPointF down = logical.map(QPointF(0, lowered)) - logical.map(QPointF(0, 0));
        painter->save();
        painter->setWorldTransform(QTransform());
        painter->setOpacity(painter->opacity() * fade);
        painter->drawPixmap(QPointF(offset) + down, pixmap);
        painter->restore();
    }

private:
    qreal _progress = 0.0;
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
    : QWidget(parent), _child(child), _options(options),
      _effect(new EntranceEffect), // owned by the child once set on it
      _entranceAnimation(new QVariantAnimation(this)),
      _band(new ShimmerBand(options.baseColour, options.highlightColour, this))
{
    setObjectName(QStringLiteral("animatedShimmer"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_child);
    _child->setGraphicsEffect(_effect);
    _entranceAnimation->setStartValue(0.0);
    _entranceAnimation->setEndValue(1.0);
    _entranceAnimation->setDuration(options.durationMs);
    connect(_entranceAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        _entrance = v.toReal();
        _effect->setProgress(_entrance);
    });
    // Starts on the next turn of the event loop, and only while this view still exists.
    QTimer::singleShot(0, this, [this] { _entranceAnimation->start(); });
    _band->setRunning(options.loading);
}

void AnimatedShimmer::setLoading(bool loading)
{
    _options.loading = loading;
    _band->setGeometry(rect());
    _band->setRunning(loading);
}

void AnimatedShimmer::resizeEvent(QResizeEvent *)
{
    // The band covers the wrapper; it is no part of the layout.
    _band->setGeometry(rect());
}
