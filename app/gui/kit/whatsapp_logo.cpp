#include "gui/kit/whatsapp_logo.h"

#include "gen/assets.h"

#include <QImage>
#include <algorithm>

namespace
{

// How coloured a pixel is (0 for white and greys, 1 for a pure colour).
qreal saturationOf(QRgb pixel)
{
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high == 0 ? 0.0 : qreal(high - low) / high;
}

} // namespace

namespace WhatsAppLogo
{

QPixmap pixmap(int size, const QColor &colour, qreal devicePixelRatio)
{
    // The logo in its own colours: a saturated green bubble and a white handset.
    QImage logo = Assets::svg::whatsapp.pixmap(QSize(size, size), QColor(), devicePixelRatio)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32);
    qreal strongest = 0;
    for (int y = 0; y < logo.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(logo.constScanLine(y));
        for (int x = 0; x < logo.width(); ++x)
            if (qAlpha(line[x]) > 0)
                strongest = std::max(strongest, saturationOf(line[x]));
    }
    // Each pixel keeps as much of its cover as it has of the bubble's colour: the handset goes, the edges
    // between the two stay smooth.
    for (int y = 0; y < logo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(logo.scanLine(y));
        for (int x = 0; x < logo.width(); ++x) {
            const qreal share = strongest > 0 ? std::min(1.0, saturationOf(line[x]) / strongest) : 1.0;
            const int alpha = qRound(qAlpha(line[x]) * share * colour.alphaF());
            line[x] = qRgba(colour.red(), colour.green(), colour.blue(), alpha);
        }
    }
    QPixmap out = QPixmap::fromImage(logo);
    out.setDevicePixelRatio(devicePixelRatio);
    return out;
}

} // namespace WhatsAppLogo
