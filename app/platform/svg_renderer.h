#pragma once
// Draws SVG images. The renderer over Qt Svg lives in the module "tunzo_svg" (modules/svg), loaded when the
// first image is made, so Qt Svg is not loaded before the first page is painted. Without the module every
// renderer is invalid and draws nothing.

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

class SvgRenderer
{
public:
    virtual ~SvgRenderer() = default;

    // A renderer of the SVG document `svg`.
    static std::unique_ptr<SvgRenderer> fromData(const QByteArray &svg);
    // A renderer of the SVG file or resource at `path` (":/assets/svg/whatsapp.svg").
    static std::unique_ptr<SvgRenderer> fromFile(const QString &path);

    // Whether a document was read; an invalid renderer draws nothing.
    virtual bool isValid() const = 0;
    // The document's own size, from its width and height or its view box.
    virtual QSize defaultSize() const = 0;
    // Whether render() stretches the view box over its bounds (the default) or fits and centres it in them.
    virtual void setAspectRatioMode(Qt::AspectRatioMode mode) = 0;
    // Draws the document into `bounds`, or over the whole paint device when `bounds` is empty.
    virtual void render(QPainter *painter, const QRectF &bounds) = 0;
};
