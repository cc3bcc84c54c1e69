#pragma once
// Reading a QR code out of a picked picture (the table QR upload).

#include "platform/picked_image.h"

#include <QString>
#include <optional>
#include <qcorotask.h>

class QImage;

class QrDecoderService
{
public:
    virtual ~QrDecoderService() = default;
    // The text of a QR code found in the picture, or none.
    virtual QCoro::Task<std::optional<QString>> decodeQrFromImage(PickedImage image) = 0;
};

// Decodes the picture's bytes (any format QImage reads) and looks for one QR code in it.
class QrDecoderServiceImpl : public QrDecoderService
{
public:
    QCoro::Task<std::optional<QString>> decodeQrFromImage(PickedImage image) override;
    // The text of the first QR code in the image, or none.
    static std::optional<QString> decode(const QImage &image);
};
