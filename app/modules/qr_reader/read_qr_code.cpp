// The QR code reader over ZXing, in the module "tunzo_qr_reader": ZXing loads when the first picture is read,
// not when the program starts. Its entry `tunzoReadQrCode` reads the first QR code of a picture.

#include <QImage>
#include <QString>
#include <QtGlobal>

// text() as UTF-8.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

// Writes the text of the first QR code in `image` to `text`; false when the picture holds none.
extern "C" Q_DECL_EXPORT bool tunzoReadQrCode(const QImage &image, QString *text)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return false;
    *text = QString::fromStdString(result.text());
    return true;
}
