#pragma once
// Draws a QR code (libqrencode, in the module "tunzo_qr_code"): the smallest version that holds the text at
// the chosen error correction level (L unless asked otherwise), black square modules on white.

#include <QColor>
#include <QImage>
#include <QString>

namespace QrCodeImage
{

enum class Correction { low, medium, quartile, high };

// A square image of `side` pixels whose white margin is `margin` pixels wide; the modules fill the rest.
// A null image when the text cannot be encoded or the encoder module is missing.
QImage render(const QString &data, int side, int margin, Correction correction = Correction::low);

// The same with modules of `ink` on `ground` (a transparent ground gives an image with alpha).
QImage render(const QString &data, int side, int margin, Correction correction, const QColor &ink,
              const QColor &ground);

} // namespace QrCodeImage
