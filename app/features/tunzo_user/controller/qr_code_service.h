#pragma once
// The payment picture as PNG bytes, and the hand-over of those bytes to the user (through a file in a
// private temporary folder, see platform/temporary_share.h).

#include "platform/temporary_share.h"

#include <QByteArray>
#include <optional>
#include <qcorotask.h>

class QWidget;

namespace QrCodeService
{

// What `key` paints, at one image pixel per logical pixel; none without a widget or when encoding fails.
std::optional<QByteArray> captureWidget(QWidget *key);

// False for empty bytes; otherwise writes them as "qr_code_<milliseconds>.png" and awaits `share` with the
// text "Payment QR Code": true when that went through, false (logged as "Share Error: …") on any failure.
QCoro::Task<bool> shareQrCode(QByteArray bytes, TemporaryShare::SharePath share);

} // namespace QrCodeService
