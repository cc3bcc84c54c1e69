#pragma once
// The 0-to-1 progress of a hover change, animated with an ease-out curve, for controls that lift, fade or
// grow while the pointer is over them.

#include "gui/kit/animated_value.h"

class HoverLift : public AnimatedValue
{
    Q_OBJECT
public:
    HoverLift(int durationMs, std::function<void(qreal)> onProgress, QObject *parent)
        : AnimatedValue(durationMs, std::move(onProgress), parent)
    {
    }
    void setTarget(bool hovered) { animateTo(hovered ? 1.0 : 0.0); }
    qreal progress() const { return value(); }
};
