#pragma once
// A placeholder box of a loading page: a rounded box with a thin border, filled with white whose opacity
// pulses between 0.5 and 1.0 (1200 ms each way, ease in and out) while it is shown. The pulse stops while the
// box is hidden.

#include <QVariantAnimation>
#include <QWidget>

class SkeletonBox : public QWidget
{
    Q_OBJECT
public:
    // A width of 0 takes the available width.
    SkeletonBox(int width, int height, int radius, QWidget *parent = nullptr);
    // The placeholder of a list that loads its first page: `count` full-width boxes of `height`, `spacing`
    // apart, at the top of a column that fills the rest with space.
    static QWidget *rows(int count, int height, int radius, int spacing, QWidget *parent = nullptr);

    bool isPulsing() const { return _pulse.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    int _radius;
    qreal _opacity = 0.5;
    QVariantAnimation _pulse;
};
