#pragma once
// The app-icon avatar at the top of the sign-in and recovery forms: two gears turning against each other
// (one turn per 14 s) behind a white disc with the app icon, or an orange letter square without one.

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

class AnimatedGearAvatar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int turnMs = 14000;

    explicit AnimatedGearAvatar(int diameter, QWidget *parent = nullptr);
    int diameter() const { return _diameter; }
    // The gears' turn, 0 to 1.
    double turn() const { return _turn; }
    bool hasAppIcon() const { return !_icon.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _diameter;
    QPixmap _icon;
    QVariantAnimation *_animation;
    double _turn = 0.0;
};
