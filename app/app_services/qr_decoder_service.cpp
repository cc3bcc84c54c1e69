/*
 * Looks for a QR code in an image through a reader function from an optional module, looked up
 * once and kept. The task version first turns the picked bytes into an image and logs a miss.
 */
#include "app_services/qr_decoder_service.h"

#include "platform/dev_log.h"
#include "platform/optional_module.h"

#include <QImage>

std::optional<QString> QrDecoderServiceImpl::decode(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    // The reader (ZXing) is a module loaded on the first read; without it no code is found.
    using ReadQrCode = bool (*)(const QImage &, QString *);
    static const auto readQrCode = reinterpret_cast<ReadQrCode>(
        OptionalModule::resolve(QStringLiteral("tunzo_qr_reader"), "tunzoReadQrCode"));
    QString text;
    if (!readQrCode || !readQrCode(image, &text))
        return std::nullopt;
    return text;
}

QCoro::Task<std::optional<QString>> QrDecoderServiceImpl::decodeQrFromImage(PickedImage image)
{
    // Bytes that QImage cannot read give a null image, which decode() answers with none.
    const auto text = decode(QImage::fromData(image.bytes));
    if (!text)
        devLog(QStringLiteral("🔍 QrDecoderService: no QR code found in the picked image"));
    co_return text;
}
