#pragma once
// The colour an icon is drawn in: its most opaque pixel, without the alpha.

#include <QColor>
#include <QIcon>
#include <QImage>

inline QColor iconInk(const QIcon &icon, int side = 16)
{
    const QImage image = icon.pixmap(side).toImage();
    QColor ink(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.alpha() > ink.alpha())
                ink = c;
    return QColor(ink.rgb());
}
