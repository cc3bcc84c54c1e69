// A box's shadow is painted by the surface it stands on, past the edges of the box's own parent, and it
// follows the box when the box moves. A widget that paints boxes of its own has their shadows painted past
// its edges too.

#include "gui/kit/shadow_surface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{

class WhiteBox : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// A white 400 x 200 surface, so that any shadow shows as grey.
class WhiteSurface : public ShadowSurface
{
public:
    WhiteSurface()
    {
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        resize(400, 200);
    }
};

TEST(ShadowSurface, AShadowReachesPastTheBoxsParentAndFollowsTheBox)
{
    WhiteSurface surface;
    // The box fills its parent exactly, as a card does its slot.
    auto *slot = new QWidget(&surface);
    slot->setGeometry(40, 40, 100, 60);
    auto *box = new WhiteBox(slot);
    box->setGeometry(0, 0, 100, 60);
    ShadowSurface::cast(box, {8, QColor(0, 0, 0, 120), 12, 4});
    surface.show();
    QApplication::processEvents();

    const auto shade = [&surface](QPoint at) { return qGray(surface.grab().toImage().pixel(at)); };
    const QPoint below(90, 40 + 60 + 5);
    const QPoint right(40 + 100 + 4, 70);
    EXPECT_LT(shade(below), 250) << "below the slot";
    EXPECT_LT(shade(right), 250) << "beside the slot";
    EXPECT_EQ(shade(QPoint(90, 70)), 255) << "the box itself stays white";

    slot->move(240, 40);
    QApplication::processEvents();
    EXPECT_EQ(shade(below), 255) << "no shadow left where the box was";
    EXPECT_LT(shade(below + QPoint(200, 0)), 250) << "the shadow moved with it";
}

TEST(ShadowSurface, TheBoxesAWidgetPaintsCastShadowsPastItsEdges)
{
    WhiteSurface surface;
    // Two boxes that fill the strip's width and height, side by side.
    auto *strip = new WhiteBox(&surface);
    strip->setGeometry(40, 40, 220, 60);
    ShadowSurface::cast(strip, [] {
        const ShadowSurface::Shape shape{8, QColor(0, 0, 0, 120), 12, 4};
        return QList<ShadowSurface::Cast>{{QRectF(0, 0, 100, 60), shape}, {QRectF(120, 0, 100, 60), shape}};
    });
    surface.show();
    QApplication::processEvents();

    const QImage image = surface.grab().toImage();
    const auto shade = [&image](QPoint at) { return qGray(image.pixel(at)); };
    EXPECT_LT(shade(QPoint(40 - 4, 70)), 250) << "left of the strip";
    EXPECT_LT(shade(QPoint(40 + 220 + 4, 70)), 250) << "right of the strip";
    EXPECT_LT(shade(QPoint(40 + 170, 40 + 60 + 5)), 250) << "below the second box";
}

} // namespace
