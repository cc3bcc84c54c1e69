#pragma once
// A small one-colour picture as PNG bytes, for tests that serve or pick an image.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

inline QByteArray pngBytes(QColor fill = Qt::red, QSize size = {4, 4})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
