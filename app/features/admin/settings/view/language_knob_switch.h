#pragma once
// The language switch's control: a track with a round knob that carries the chosen language's mark ("EN" or
// "हि") and stands at the left for English, at the right for Hindi, sliding between the two in 200 ms.

#include <QAbstractButton>

class AnimatedValue;

class LanguageKnobSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit LanguageKnobSwitch(QWidget *parent = nullptr);

    // Shows `hindi` with `mark` on the knob; a shown switch slides its knob there, a hidden one puts it
    // there.
    void showLanguage(bool hindi, const QString &mark);
    // Where the knob stands now.
    QRectF knobRect() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    AnimatedValue *_slide; // 0 with the knob at the left end, 1 at the right
};
