/*
 * Turns the asset handles into pixmaps and widgets. Raster images are loaded and scaled by Qt,
 * while SVGs are rendered into a transparent pixmap and then optionally recoloured. The SVG view
 * holds a copy of its handle and renders again at its current size on each paint, so it follows
 * resizing and screen scale.
 */
#include "gen/assets.h"

#include "platform/svg_renderer.h"

#include <QPainter>
#include <QWidget>

namespace
{

// Paints an SVG contained and centred in the widget, tinted when a colour is set.
class SvgView : public QWidget
{
public:
    SvgView(SvgGenImage image, QColor colour, QSize size, QWidget *parent)
        : QWidget(parent), _image(image), _colour(colour), _size(size)
    {
        if (size.isValid())
            setFixedSize(size);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    QSize sizeHint() const override { return _size.isValid() ? _size : QSize(24, 24); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, _image.pixmap(size(), _colour, devicePixelRatioF()));
    }

private:
    SvgGenImage _image;
    QColor _colour;
    QSize _size;
};

} // namespace

QPixmap AssetGenImage::pixmap(QSize size, qreal devicePixelRatio) const
{
    QPixmap full(resourcePath());
    if (!size.isValid() || full.isNull())
        return full;
    // Scales in device pixels, then tags the ratio: a 220 x 220 box at ratio 1.5 gives at most 330
    // pixels a side, shown as 220.
    QPixmap scaled = full.scaled(size * devicePixelRatio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

QPixmap SvgGenImage::pixmap(QSize size, const QColor &colour, qreal devicePixelRatio) const
{
    const auto renderer = SvgRenderer::fromFile(resourcePath());
    if (!size.isValid())
        size = renderer->defaultSize();
    QPixmap out(size * devicePixelRatio);
    out.fill(Qt::transparent);
    if (!renderer->isValid())
        return out;
    // A 48 x 24 drawing in a 24 x 24 pixmap becomes 24 x 12, placed 6 pixels down.
    QSizeF drawn = QSizeF(renderer->defaultSize()).scaled(QSizeF(out.size()), Qt::KeepAspectRatio);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    renderer->render(
        &p, QRectF(QPointF((out.width() - drawn.width()) / 2, (out.height() - drawn.height()) / 2), drawn));
    if (colour.isValid()) {
        // SourceIn keeps the alpha already drawn and takes the colour from the fill, so edges stay
        // smooth.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(out.rect(), colour);
    }
    p.end();
    // Set after painting, because the painter's coordinates above are device pixels.
    out.setDevicePixelRatio(devicePixelRatio);
    return out;
}

QWidget *SvgGenImage::svg(const QColor &colour, QSize size, QWidget *parent) const
{
    return new SvgView(*this, colour, size, parent);
}
