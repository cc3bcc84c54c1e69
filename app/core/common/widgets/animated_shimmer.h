#pragma once
// Entrance and loading wrapper: the child slides up from 15 % of its height below and fades in over the
// entrance duration; while loading, a light band sweeps across it from left to right every 1.5 s.

#include <QColor>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVariantAnimation;

class AnimatedShimmer : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        bool loading = false;
        int durationMs = 450;
        QColor baseColour = QColor::fromRgba(0xFFE0E0E0);
        QColor highlightColour = QColor::fromRgba(0xFFF5F5F5);
    };
    AnimatedShimmer(QWidget *child, Options options, QWidget *parent = nullptr);

    void setLoading(bool loading);
    bool isLoading() const { return _options.loading; }
    qreal entranceProgress() const { return _entrance; }
    QWidget *child() const { return _child; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void placeChild();

    QWidget *_child;
    Options _options;
    QGraphicsOpacityEffect *_fade;
    QVariantAnimation *_entranceAnimation;
    QWidget *_shimmer;
    qreal _entrance = 0.0;
};
