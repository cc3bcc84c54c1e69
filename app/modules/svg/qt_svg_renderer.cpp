// The SVG renderer over QSvgRenderer, in the module "tunzo_svg": Qt Svg loads when the first image is made,
// not when the program starts. Its entries make a renderer of a document or of a file.

#include "platform/svg_renderer.h"

#include <QSvgRenderer>

namespace
{

class QtSvgRenderer : public SvgRenderer
{
public:
    explicit QtSvgRenderer(const QByteArray &svg) : _renderer(svg) {}
    explicit QtSvgRenderer(const QString &path) : _renderer(path) {}

    bool isValid() const override { return _renderer.isValid(); }
    QSize defaultSize() const override { return _renderer.defaultSize(); }
    void setAspectRatioMode(Qt::AspectRatioMode mode) override { _renderer.setAspectRatioMode(mode); }
    void render(QPainter *painter, const QRectF &bounds) override
    {
        if (bounds.isEmpty())
            _renderer.render(painter);
        else
            _renderer.render(painter, bounds);
    }

private:
    QSvgRenderer _renderer;
};

} // namespace

extern "C" Q_DECL_EXPORT SvgRenderer *tunzoCreateSvgRendererFromData(const QByteArray &svg)
{
    return new QtSvgRenderer(svg);
}

extern "C" Q_DECL_EXPORT SvgRenderer *tunzoCreateSvgRendererFromFile(const QString &path)
{
    return new QtSvgRenderer(path);
}
