#pragma once
// The three endless motions of the sign-in page's drawn banner: a float (-10 to 10 px, 3 s each way), a
// pulse (0.92 to 1.08, 2 s each way), both eased in and out, and a linear rotation (one turn per 20 s).

#include <QObject>

class QVariantAnimation;

class BannerMotion : public QObject
{
    Q_OBJECT
public:
    explicit BannerMotion(QObject *parent = nullptr);

    double floatValue() const { return _float; }
    double pulseValue() const { return _pulse; }
    double rotationTurns() const { return _rotation; }

    // The value of a forward-and-back motion at `t` (0..1 over a whole forth-and-back period).
    static double backAndForth(double t, double from, double to);

Q_SIGNALS:
    void ticked();

private:
    double _float = -10.0;
    double _pulse = 0.92;
    double _rotation = 0.0;
};
