#pragma once
// The 0-to-1 progress of a hover change, animated with an ease-out curve, for controls that lift, fade or
// grow while the pointer is over them.

#include <QObject>
#include <functional>

class QVariantAnimation;

class HoverLift : public QObject
{
    Q_OBJECT
public:
    HoverLift(int durationMs, std::function<void(qreal)> onProgress, QObject *parent);
    void setTarget(bool hovered);
    qreal progress() const { return _progress; }

private:
    QVariantAnimation *_animation;
    std::function<void(qreal)> _onProgress;
    qreal _progress = 0.0;
};
