#include "app_services/qr_decoder_service.h"

#include "platform/dev_log.h"

#include <QImage>

// text() as UTF-8.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

std::optional<QString> QrDecoderServiceImpl::decode(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

QCoro::Task<std::optional<QString>> QrDecoderServiceImpl::decodeQrFromImage(PickedImage image)
{
    const auto text = decode(QImage::fromData(image.bytes));
    if (!text)
        devLog(QStringLiteral("🔍 QrDecoderService: no QR code found in the picked image"));
    co_return text;
}
