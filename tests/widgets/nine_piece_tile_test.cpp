// A box laid out as nine pieces from its tile shows the same pixels as Qt's own nine-piece drawing, which
// stretches the tile's middle row and column over the edges: for boxes shorter and longer than an edge
// strip, with the middle filled or left as it was.

#include "gui/kit/nine_piece_tile.h"

#include <QImage>
#include <QPainter>
#include <qdrawutil.h>

#include <gtest/gtest.h>

namespace
{

constexpr int kTileCorner = 9;

// Every pixel of the tile differs from its neighbours, so a piece cut from the wrong place shows; the middle
// pixel stays clear, as what a box covers.
void paintPatternedTile(QPainter &painter, int side)
{
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (x != kTileCorner || y != kTileCorner)
                painter.fillRect(QRect(x, y, 1, 1),
                                 QColor(x * 13 % 256, y * 17 % 256, (x + y) * 7 % 256, 64 + x * 7));
}

QImage onGreyCanvas(const std::function<void(QPainter &)> &draw)
{
    QImage canvas(300, 200, QImage::Format_RGB32);
    canvas.fill(QColor(90, 120, 150));
    QPainter painter(&canvas);
    draw(painter);
    return canvas;
}

struct NinePieceCase {
    const char *what;
    QRect target;
    bool fillMiddle;
};

class NinePieceDrawing : public ::testing::TestWithParam<NinePieceCase>
{
};

TEST_P(NinePieceDrawing, ShowsWhatStretchingTheTileShows)
{
    const NinePieceCase &c = GetParam();
    const NinePieceTile tile = NinePieceTile::drawn(kTileCorner, 1, paintPatternedTile);
    QPixmap plain(2 * kTileCorner + 1, 2 * kTileCorner + 1);
    plain.fill(Qt::transparent);
    {
        QPainter painter(&plain);
        paintPatternedTile(painter, plain.width());
    }
    const QMargins corners(kTileCorner, kTileCorner, kTileCorner, kTileCorner);
    const QImage expected = onGreyCanvas([&](QPainter &painter) {
        qDrawBorderPixmap(&painter, c.target, corners, plain, plain.rect(), corners, QTileRules(),
                          QDrawBorderPixmap::DrawingHints());
        if (c.fillMiddle)
            painter.fillRect(c.target.marginsRemoved(corners), Qt::white);
    });
    const QImage drawn = onGreyCanvas([&](QPainter &painter) {
        tile.draw(painter, c.target, c.fillMiddle ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    });
    ASSERT_EQ(drawn.size(), expected.size());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << c.what << " at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NinePieceDrawing,
    ::testing::Values(NinePieceCase{"a box shorter than a strip", QRect(10, 12, 40, 30), false},
                      NinePieceCase{"a box longer than a strip, not a whole number of strips",
                                    QRect(7, 5, 283, 171), false},
                      NinePieceCase{"a box with its middle filled", QRect(20, 20, 150, 90), true},
                      NinePieceCase{"the smallest box with a middle", QRect(3, 4, 19, 19), true}));

TEST(NinePieceTile, LeavesABoxNoLargerThanItsCornersToTheCaller)
{
    const NinePieceTile tile = NinePieceTile::drawn(kTileCorner, 1, paintPatternedTile);
    const QImage untouched = onGreyCanvas([](QPainter &) {});
    const QImage drawn =
        onGreyCanvas([&](QPainter &painter) { tile.draw(painter, QRect(10, 10, 18, 60), Qt::white); });
    EXPECT_EQ(drawn, untouched);
}

} // namespace
