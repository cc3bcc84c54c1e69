#pragma once
// A soft shadow under a widget that is a rounded box, as a graphics effect that stays cheap to paint and to
// resize: the shadow is drawn once for the smallest box with the same corners and colour (shared by every
// effect of that shape) and stretched to the widget's size by its edges (nine pieces), and the widget paints
// straight onto the page. QGraphicsDropShadowEffect instead renders the widget offscreen and blurs it on
// every paint.
//
//   card->setGraphicsEffect(new BoxShadowEffect({20, AppTheme::withOpacity(Qt::black, 0.06), 16, 4}, card));

#include "gui/kit/soft_shadow.h"

#include <QColor>
#include <QGraphicsEffect>
#include <QPixmap>

class BoxShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    using Shape = SoftShadow::Shape;

    explicit BoxShadowEffect(Shape shape, QObject *parent = nullptr);

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    Shape _shape;
};
