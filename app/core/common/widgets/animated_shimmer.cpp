/*
 * Fades and slides a child widget into place while an optional moving highlight covers it. The
 * entrance animation drives one stored progress value, from which both the child's opacity and its
 * offset are computed. Geometry is set in a single method, run on each animation step and each
 * resize, which also keeps the band on top of the child. The loading flag starts and stops the
 * band independently of the entrance.
 */
#include "core/common/widgets/animated_shimmer.h"

#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>

namespace
{

// The sweeping band drawn over the child while loading.
class ShimmerBand : public QWidget
{
public:
    // The sweep animation is a child of the band, so it is deleted with it. Nothing moves until
    // setRunning(true).
    ShimmerBand(QColor base, QColor highlight, QWidget *parent)
        : QWidget(parent), _base(base), _highlight(highlight), _sweep(new QVariantAnimation(this))
    {
        setObjectName(QStringLiteral("shimmerBand"));
        // Clicks and hovers pass through to the child under the band.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        _sweep->setStartValue(0.0);
        _sweep->setEndValue(1.0);
        _sweep->setDuration(1500);
        // A loop count of -1 repeats until stop() is called.
        _sweep->setLoopCount(-1);
        QObject::connect(_sweep, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }
    void setRunning(bool running)
    {
        // Hiding and stopping go together, so an idle band causes no repaints. A later start
        // begins the sweep again from the left.
        setVisible(running);
        if (running)
            _sweep->start();
        else
            _sweep->stop();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // With a width of 100, the gradient runs from -100 to 0 at t = 0, from 0 to 100 at t = 0.5
        // and from 100 to 200 at t = 1. The light part is off the widget at both ends, so the loop
        // restarts without a visible jump.
        const qreal t = _sweep->currentValue().toReal();
        const qreal w = width();
        // The gradient spans one width and travels from fully left of the child to fully right.
        QLinearGradient g(QPointF(-w + 2 * w * t, 0), QPointF(2 * w * t, 0));
        // Beyond its end stops the gradient continues in their colour, so the rest of the widget
        // is filled with the base colour.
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

} // namespace

// The child must not be null: it is used at once, and reparenting makes this wrapper its owner.
AnimatedShimmer::AnimatedShimmer(QWidget *child, Options options, QWidget *parent)
    : QWidget(parent), _child(child), _options(options), _fade(new QGraphicsOpacityEffect(this)),
      _entranceAnimation(new QVariantAnimation(this)),
      _shimmer(new ShimmerBand(options.baseColour, options.highlightColour, this))
{
    _child->setParent(this);
    _fade->setOpacity(0.0);
    _child->setGraphicsEffect(_fade);
    _entranceAnimation->setStartValue(0.0);
    _entranceAnimation->setEndValue(1.0);
    _entranceAnimation->setDuration(options.durationMs);
    connect(_entranceAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        // The raw linear progress is stored and each curve is applied to it separately: at 0.5 the
        // opacity is 0.75 while the slide is 0.875 done.
        _entrance = v.toReal();
        // Slide on an ease-out cubic curve, fade on a plain ease-out curve.
        _fade->setOpacity(QEasingCurve(QEasingCurve::OutQuad).valueForProgress(_entrance));
        placeChild();
    });
    // Starts on the next turn of the event loop, and only while this view still exists.
    QTimer::singleShot(0, this, [this] { _entranceAnimation->start(); });
    static_cast<ShimmerBand *>(_shimmer)->setRunning(options.loading);
}

void AnimatedShimmer::setLoading(bool loading)
{
    _options.loading = loading;
    static_cast<ShimmerBand *>(_shimmer)->setRunning(loading);
    _shimmer->raise();
}

QSize AnimatedShimmer::sizeHint() const
{
    return _child->sizeHint();
}

QSize AnimatedShimmer::minimumSizeHint() const
{
    return _child->minimumSizeHint();
}

void AnimatedShimmer::resizeEvent(QResizeEvent *)
{
    placeChild();
}

void AnimatedShimmer::placeChild()
{
    const qreal slide = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(_entrance);
    // For a height of 200 the offset starts at 30, is 4 at half progress (0.125 * 0.15 * 200 =
    // 3.75, rounded) and ends at 0.
    const int offset = qRound((1.0 - slide) * 0.15 * height());
    _child->setGeometry(0, offset, width(), height());
    _shimmer->setGeometry(rect());
    // The child was parented after the band was created and so lies above it; raising the band
    // puts it back on top.
    _shimmer->raise();
}
