#pragma once
// The sound switch: the knob stands right with a speaker-on mark when on and left with a speaker-off mark
// when off, moving in 200 ms; brand-tinted when on, grey when off.

#include <QAbstractButton>

class QVariantAnimation;

class SoundToggle : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SoundToggle(bool on, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {52, 28}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QVariantAnimation *_slide;
    qreal _position;
};
