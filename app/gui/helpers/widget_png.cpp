/*
 * Renders a widget off screen into an ARGB image and encodes that as PNG in memory, giving an
 * empty array for a missing or zero-sized widget.
 */
#include "gui/helpers/widget_png.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>

namespace WidgetPng
{

QByteArray capture(QWidget *widget)
{
    if (!widget || widget->size().isEmpty())
        return {};
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::transparent);
    // DrawWindowBackground is left out, so areas that no widget paints stay transparent.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace WidgetPng
