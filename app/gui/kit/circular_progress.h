/*
 * Pairs a square widget with a child animation that its show and hide events start and stop; the
 * size hint equals the square the constructor fixes.
 */
#pragma once
// A spinning circular progress indicator of one colour.

#include <QColor>
#include <QWidget>

class QVariantAnimation;

class CircularProgress : public QWidget
{
    Q_OBJECT
public:
    CircularProgress(const QColor &colour, int size, qreal strokeWidth, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {_size, _size}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    QColor _colour;
    int _size;
    qreal _stroke;
    QVariantAnimation *_spin;
};
