#include "gui/kit/nine_piece_tile.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace
{

// How long an edge strip is, in logical pixels: long enough that a card's edge is a few copies.
constexpr int kStripLength = 64;

// `length` copies of the column at `column` (x, y, width, height in device pixels of `tile`) side by side.
QPixmap rowsRepeated(const QImage &tile, const QRect &column, int length, qreal ratio)
{
    QImage strip(length, column.height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < column.height(); ++y) {
        const QRgb pixel = tile.pixel(column.x(), column.y() + y);
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        std::fill(line, line + length, pixel);
    }
    QPixmap made = QPixmap::fromImage(strip);
    made.setDevicePixelRatio(ratio);
    return made;
}

// `length` copies of the row at `row` stacked.
QPixmap columnsRepeated(const QImage &tile, const QRect &row, int length, qreal ratio)
{
    QImage strip(row.width(), length, QImage::Format_ARGB32_Premultiplied);
    const QImage source = tile.copy(row);
    for (int y = 0; y < length; ++y)
        std::copy_n(reinterpret_cast<const QRgb *>(source.constScanLine(0)), row.width(),
                    reinterpret_cast<QRgb *>(strip.scanLine(y)));
    QPixmap made = QPixmap::fromImage(strip);
    made.setDevicePixelRatio(ratio);
    return made;
}

// Copies of `strip` laid end to end over `target`, along the strip's length, the last one cut short. Each is
// a plain copy of at most a strip's length of rows: a fill of many rows at once is shared out to painting
// threads, which on a single core only wait for each other.
void layEndToEnd(QPainter &painter, const QRect &target, const QPixmap &strip)
{
    const QSizeF piece = strip.deviceIndependentSize();
    const qreal ratio = strip.devicePixelRatio();
    const bool across = piece.width() > piece.height();
    const int length = across ? target.width() : target.height();
    const int step = int(across ? piece.width() : piece.height());
    for (int at = 0; at < length; at += step) {
        const int part = std::min(step, length - at);
        const QRectF to = across ? QRectF(target.left() + at, target.top(), part, target.height())
                                 : QRectF(target.left(), target.top() + at, target.width(), part);
        const QRectF from(0, 0, to.width() * ratio, to.height() * ratio);
        painter.drawPixmap(to, strip, from);
    }
}

} // namespace

NinePieceTile::NinePieceTile(const QPixmap &tile, int corner) : _tile(tile), _corner(corner)
{
    const qreal ratio = tile.devicePixelRatio();
    const QImage image = tile.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The corner and the middle line in device pixels; the far corner starts where the tile's width ends.
    const int near = int(std::round(corner * ratio));
    const int far = image.width() - near;
    const int middle = int(std::floor(corner * ratio));
    const int length = int(std::round(kStripLength * ratio));
    _top = rowsRepeated(image, QRect(middle, 0, 1, near), length, ratio);
    _bottom = rowsRepeated(image, QRect(middle, far, 1, near), length, ratio);
    _left = columnsRepeated(image, QRect(0, middle, near, 1), length, ratio);
    _right = columnsRepeated(image, QRect(far, middle, near, 1), length, ratio);
}

NinePieceTile NinePieceTile::drawn(int corner, qreal pixelRatio,
                                   const std::function<void(QPainter &, int side)> &draw)
{
    const int side = 2 * corner + 1;
    QPixmap tile(QSize(side, side) * pixelRatio);
    tile.setDevicePixelRatio(pixelRatio);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    draw(painter, side);
    painter.end();
    return NinePieceTile(tile, corner);
}

void NinePieceTile::draw(QPainter &painter, const QRect &target, const QBrush &middle) const
{
    const int c = _corner;
    if (_tile.isNull() || target.width() <= 2 * c || target.height() <= 2 * c)
        return;
    const int across = target.width() - 2 * c;
    const int down = target.height() - 2 * c;
    const int right = target.right() + 1 - c;
    const int bottom = target.bottom() + 1 - c;
    const int far = int(std::round(_tile.deviceIndependentSize().width())) - c;
    // The corners as drawn: the source in the tile's device pixels.
    const qreal r = _tile.devicePixelRatio();
    const auto corner = [&](int x, int y, int fromX, int fromY) {
        painter.drawPixmap(QRectF(x, y, c, c), _tile, QRectF(fromX * r, fromY * r, c * r, c * r));
    };
    corner(target.left(), target.top(), 0, 0);
    corner(right, target.top(), far, 0);
    corner(target.left(), bottom, 0, far);
    corner(right, bottom, far, far);
    layEndToEnd(painter, QRect(target.left() + c, target.top(), across, c), _top);
    layEndToEnd(painter, QRect(target.left() + c, bottom, across, c), _bottom);
    layEndToEnd(painter, QRect(target.left(), target.top() + c, c, down), _left);
    layEndToEnd(painter, QRect(right, target.top() + c, c, down), _right);
    if (middle.style() != Qt::NoBrush)
        painter.fillRect(QRect(target.left() + c, target.top() + c, across, down), middle);
}
