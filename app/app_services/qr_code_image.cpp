/*
 * Turns text into a square QR image: the encoder module returns a grid of dark and light modules,
 * and each dark one is painted as a filled square inside the margin. The shorter overload supplies
 * black on white and hands over to the longer one, which does all the work.
 */
#include "app_services/qr_code_image.h"

#include "platform/optional_module.h"

#include <QPainter>

namespace QrCodeImage
{

QImage render(const QString &data, int side, int margin, Correction correction)
{
    return render(data, side, margin, correction, Qt::black, Qt::white);
}

QImage render(const QString &data, int side, int margin, Correction correction, const QColor &ink,
              const QColor &ground)
{
    // The encoder (libqrencode) is a module loaded on the first code; without it no code is drawn.
    using EncodeQrCode = bool (*)(const QByteArray &, int, int *, QByteArray *);
    static const auto encode = reinterpret_cast<EncodeQrCode>(
        OptionalModule::resolve(QStringLiteral("tunzo_qr_code"), "tunzoEncodeQrCode"));
    int modules = 0;
    QByteArray dark;
    if (!encode || !encode(data.toUtf8(), static_cast<int>(correction), &modules, &dark) || modules <= 0 ||
        side <= 2 * margin)
        return {};
    QImage image(side, side,
                 ground.alpha() < 255 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The size may be fractional: 300 pixels with a margin of 20 and 25 modules give 260 / 25 =
    // 10.4, so the grid fills the inner square without rounding errors adding up.
    const double size = double(side - 2 * margin) / modules;
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (dark.at(y * modules + x))
                painter.drawRect(QRectF(margin + x * size, margin + y * size, size, size));
    return image;
}

} // namespace QrCodeImage
