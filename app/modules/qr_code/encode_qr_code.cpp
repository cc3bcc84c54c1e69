// The QR code encoder over libqrencode, in the module "tunzo_qr_code": libqrencode loads when the first code
// is drawn, not when the program starts. Its entry `tunzoEncodeQrCode` gives the code's modules.

#include <QByteArray>
#include <QtGlobal>
#include <memory>
#include <qrencode.h>

// Encodes `utf8` at error correction `level` (0 = L … 3 = H) in the smallest version that holds it. Writes
// the number of modules per side to `width` and one byte per module, row by row, to `modules` (1 = dark);
// false when the text cannot be encoded.
extern "C" Q_DECL_EXPORT bool tunzoEncodeQrCode(const QByteArray &utf8, int level, int *width,
                                                QByteArray *modules)
{
    static constexpr QRecLevel kLevels[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    if (level < 0 || level > 3)
        return false;
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char *>(utf8.constData()), 0, kLevels[level]),
        &QRcode_free);
    if (!code)
        return false;
    *width = code->width;
    modules->resize(qsizetype(code->width) * code->width);
    for (qsizetype i = 0; i < modules->size(); ++i)
        (*modules)[i] = char(code->data[i] & 1);
    return true;
}
