/*
 * Draws a shadow either directly, as stacked translucent rounded rectangles, or through a cached
 * tile that paint fills once and that is then laid around boxes of differing sizes. paintTiled
 * falls back to paint when the box is too small for the tile's corners.
 */
#include "gui/kit/soft_shadow.h"

#include "gui/kit/nine_piece_tile.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace SoftShadow
{

void paint(QPainter &painter, const QRectF &box, qreal radius, const QColor &colour, qreal blur, qreal dy)
{
    if (colour.alpha() == 0 || box.isEmpty())
        return;
    // Each layer adds an equal share of the colour, so the shade thins out linearly towards the edge.
    const int layers = std::clamp(int(std::ceil(blur / 1.5)), 1, 10);
    // A blur of 8 gives ceil(5.33) = 6 layers, each with a sixth of the alpha; the outermost band
    // is covered by one layer, the box by six.
    QColor layer = colour;
    layer.setAlphaF(colour.alphaF() / layers);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(layer);
    const QRectF base = box.translated(0, dy);
    for (int i = 1; i <= layers; ++i) {
        const qreal spread = blur * i / layers;
        painter.drawRoundedRect(base.adjusted(-spread, -spread, spread, spread), radius + spread,
                                radius + spread);
    }
    painter.restore();
}

void paintTiled(QPainter &painter, const QRectF &box, qreal radius, const QColor &colour, qreal blur,
                qreal dy)
{
    if (colour.alpha() == 0 || box.isEmpty())
        return;
    const int reach = int(std::ceil(blur));
    const int corner = reach + int(std::ceil(radius));
    using Key = std::tuple<qreal, QRgb, qreal>;
    static std::map<Key, NinePieceTile> tiles;
    if (tiles.size() > 64) // shadows whose colour changes over time would otherwise pile up
        tiles.clear();
    NinePieceTile &tile = tiles[Key{radius, colour.rgba(), blur}];
    if (tile.isNull())
        tile = NinePieceTile::drawn(corner, 1, [&](QPainter &onTile, int side) {
            // The tile is drawn without dy, which is not part of the key; the offset is applied to
            // the target instead, so shadows differing just in dy share a tile.
            paint(onTile, QRectF(reach, reach, side - 2 * reach, side - 2 * reach), radius, colour, blur, 0);
        });
    const QRect target =
        box.toAlignedRect().translated(0, int(std::round(dy))).adjusted(-reach, -reach, reach, reach);
    // The two corner pieces need room between them: radius 14 and blur 8 give corners of 22, so
    // the target must be wider than 44, which means a box wider than 28.
    if (target.width() <= 2 * corner || target.height() <= 2 * corner) {
        paint(painter, box, radius, colour, blur, dy);
        return;
    }
    // The middle lies under the box.
    tile.draw(painter, target);
}

} // namespace SoftShadow
