/*
 * Draws a three-quarter arc whose start angle follows an endless animation of one turn a second.
 * The animation runs between the show and hide events, so a hidden spinner asks for no repaints.
 */
#include "gui/kit/circular_progress.h"

#include <QPainter>
#include <QVariantAnimation>

CircularProgress::CircularProgress(const QColor &colour, int size, qreal strokeWidth, QWidget *parent)
    : QWidget(parent), _colour(colour), _size(size), _stroke(strokeWidth), _spin(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("circularProgress"));
    setFixedSize(size, size);
    _spin->setStartValue(0.0);
    _spin->setEndValue(360.0);
    _spin->setDuration(1000);
    _spin->setLoopCount(-1);
    connect(_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void CircularProgress::showEvent(QShowEvent *)
{
    _spin->start();
}

void CircularProgress::hideEvent(QHideEvent *)
{
    _spin->stop();
}

void CircularProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(_colour, _stroke, Qt::SolidLine, Qt::RoundCap));
    const QRectF arc = QRectF(rect()).adjusted(_stroke, _stroke, -_stroke, -_stroke);
    // drawArc takes sixteenths of a degree, counterclockwise; the minus makes the arc turn
    // clockwise, so 90 degrees becomes -1440.
    const int start = int(-_spin->currentValue().toReal() * 16);
    p.drawArc(arc, start, 270 * 16);
}
