#include "app_services/qr_code_image.h"

#include <QPainter>
#include <memory>
#include <qrencode.h>

namespace QrCodeImage
{

QImage render(const QString &data, int side, int margin, Correction correction)
{
    return render(data, side, margin, correction, Qt::black, Qt::white);
}

QImage render(const QString &data, int side, int margin, Correction correction, const QColor &ink,
              const QColor &ground)
{
    static constexpr QRecLevel kLevels[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    const QByteArray utf8 = data.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char *>(utf8.constData()), 0,
                          kLevels[static_cast<int>(correction)]),
        &QRcode_free);
    if (!code || side <= 2 * margin)
        return {};
    QImage image(side, side,
                 ground.alpha() < 255 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const int modules = code->width;
    const double size = double(side - 2 * margin) / modules;
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (code->data[y * modules + x] & 1)
                painter.drawRect(QRectF(margin + x * size, margin + y * size, size, size));
    return image;
}

} // namespace QrCodeImage
