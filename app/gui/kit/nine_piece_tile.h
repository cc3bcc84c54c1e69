#pragma once
// A rounded box drawn from a small square tile of it (2 × corner + 1 pixels a side): the four corners as
// drawn, the edges repeated from the tile's middle row and column, the middle filled with one brush. The
// edges are kept as strips a few dozen pixels long and laid end to end unscaled, so the painter copies
// them; a 1-pixel slice stretched across a card instead samples the tile pixel by pixel.
//
//   static const NinePieceTile panel = NinePieceTile::drawn(21, 1.0, [](QPainter &p, int side) { ... });
//   panel.draw(painter, rect(), Qt::white);

#include <QBrush>
#include <QPixmap>
#include <QRect>
#include <functional>

class QPainter;

class NinePieceTile
{
public:
    NinePieceTile() = default;
    // `tile` is square, `corner` logical pixels of each side are corners; its device pixel ratio is kept.
    NinePieceTile(const QPixmap &tile, int corner);
    // The tile `draw` paints on a transparent square of 2 × `corner` + 1 logical pixels a side.
    static NinePieceTile drawn(int corner, qreal pixelRatio,
                               const std::function<void(QPainter &, int side)> &draw);

    bool isNull() const { return _tile.isNull(); }
    int corner() const { return _corner; }
    qreal devicePixelRatio() const { return _tile.devicePixelRatio(); }

    // Draws the box over `target`; the middle gets `middle` (Qt::NoBrush leaves it unpainted). A target no
    // larger than the two corners on a side is left to the caller.
    void draw(QPainter &painter, const QRect &target, const QBrush &middle = Qt::NoBrush) const;

private:
    QPixmap _tile;
    int _corner = 0;
    QPixmap _top, _bottom, _left, _right;
};
