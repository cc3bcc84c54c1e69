/*
 * Logs that this platform cannot scan pictures and returns no code, whatever the picture.
 */
#include "core/services/qr_decoder_service.h"

#include "platform/dev_log.h"

QCoro::Task<std::optional<QString>> QrDecoderServiceImpl::decodeQrFromImage(PickedImage)
{
    devLog(QStringLiteral("🔍 QrDecoderService: image QR scanning is not supported on this platform"));
    co_return std::nullopt;
}
