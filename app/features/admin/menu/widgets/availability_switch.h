#pragma once
// The pill switch of a menu card: green with the thumb on the right when the dish is available, red with
// the thumb on the left otherwise; the thumb slides. A click asks for the change (the owner decides). It is a
// checkable button, checked while on, so a screen reader reads its state.

#include <QAbstractButton>
#include <QPropertyAnimation>

class AvailabilitySwitch : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(qreal position READ position WRITE setPosition)
public:
    struct Metrics {
        QSize size;
        int thumb;
        int durationMs;
    };
    static constexpr Metrics desktop{{48, 24}, 18, 250};
    static constexpr Metrics mobile{{38, 20}, 14, 200};

    AvailabilitySwitch(Metrics metrics, QWidget *parent = nullptr);

    bool isOn() const { return _on; }
    // Moves the thumb to the state (animated once shown).
    void setOn(bool on);
    QSize sizeHint() const override { return _metrics.size; }

    qreal position() const { return _position; }
    void setPosition(qreal position);

protected:
    void paintEvent(QPaintEvent *) override;
    // A click leaves the state to the owner, who sets it once the change is made.
    void nextCheckState() override {}

private:
    Metrics _metrics;
    bool _on = false;
    qreal _position = 0;
    QPropertyAnimation _slide;
};
