#pragma once
// A surface that paints the soft shadows of the rounded boxes placed on it. A shadow a box draws itself
// (a graphics effect) is cut off straight at the edges of the box's parent, which is often no larger than
// the box; the surface, a page's body, has the room around its boxes.
//
//   auto *body = new ShadowSurface;
//   ShadowSurface::cast(card, {20, AppTheme::withOpacity(Qt::black, 0.06), 12, 4});
//   ShadowSurface::cast(cardStrip, [cardStrip] { return cardStrip->paintedCards(); });

#include "gui/kit/soft_shadow.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>
#include <functional>

class ShadowSurface : public QWidget
{
    Q_OBJECT
public:
    using Shape = SoftShadow::Shape;

    explicit ShadowSurface(QWidget *parent = nullptr);

    // One box's shadow: the box in the coordinates of the widget that casts it.
    struct Cast {
        QRectF box;
        Shape shape;
    };

    // `box` casts the shadow of `shape` on the nearest surface it is placed in, wherever it moves.
    static void cast(QWidget *box, const Shape &shape);
    // `owner` paints boxes of its own and casts their shadows, as `casts` gives them at each paint.
    static void cast(QWidget *owner, std::function<QList<Cast>()> casts);

protected:
    void paintEvent(QPaintEvent *event) override;
};
