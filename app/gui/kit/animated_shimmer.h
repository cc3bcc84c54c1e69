#pragma once
// Entrance and loading wrapper: the child slides up from 15 % of its height below and fades in over the
// entrance duration; while loading, a light band sweeps across it from left to right every 1.5 s.
//
// The child sits in the wrapper's layout, so it always takes the wrapper's whole size and a child that grows
// (a list gaining rows) makes the wrapper grow with it. The slide moves the child itself and the fade is a
// cover in the wrapper's background colour that clears as the entrance goes on: the child paints itself
// all the time (a graphics effect over a child with scroll areas leaves the window showing what was there
// before, until a resize). Once the entrance has ended the child sits as if it were not wrapped.

#include "gui/theme/app_theme.h"

#include <QColor>
#include <QWidget>

class EntranceCover;
class QVariantAnimation;
class ShimmerBand;

class AnimatedShimmer : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        bool loading = false;
        int durationMs = 450;
        QColor baseColour = AppTheme::shimmerBase;
        QColor highlightColour = AppTheme::shimmerHighlight;
    };
    AnimatedShimmer(QWidget *child, Options options, QWidget *parent = nullptr);

    void setLoading(bool loading);
    bool isLoading() const { return _options.loading; }
    qreal entranceProgress() const { return _entrance; }
    QWidget *child() const { return _child; }

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    // Places the child and the cover for the entrance's progress.
    void applyEntrance();

    QWidget *_child;
    Options _options;
    EntranceCover *_cover;
    QVariantAnimation *_entranceAnimation;
    ShimmerBand *_band;
    qreal _entrance = 0.0;
};
