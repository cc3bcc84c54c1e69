#pragma once
// Draws the widget it is set on (children included) scaled about its centre, without moving anything in
// the layout: a card that grows under the pointer, a number that scales in. At 1 it draws the widget as it
// is; at 0 it draws nothing.
//
//   auto *grow = new GrowEffect(card);
//   card->setGraphicsEffect(grow);
//   grow->setScale(1.05);

#include <QGraphicsEffect>

class GrowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit GrowEffect(QObject *parent = nullptr);

    qreal scale() const { return _scale; }
    void setScale(qreal scale);

protected:
    QRectF boundingRectFor(const QRectF &rect) const override;
    void draw(QPainter *painter) override;

private:
    qreal _scale = 1.0;
};
