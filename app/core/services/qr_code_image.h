#pragma once
// Draws a QR code (libqrencode): error correction level L, the smallest version that holds the text,
// black square modules on white.

#include <QImage>
#include <QString>

namespace QrCodeImage
{

// A square image of `side` pixels whose white margin is `margin` pixels wide; the modules fill the rest.
// A null image when the text cannot be encoded.
QImage render(const QString &data, int side, int margin);

} // namespace QrCodeImage
