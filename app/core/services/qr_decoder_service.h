#pragma once
// Reading a QR code out of a picked picture (the table QR upload).

#include <QByteArray>
#include <QString>
#include <optional>
#include <qcorotask.h>

struct PickedImage {
    QByteArray bytes;
    QString path;
};

class QrDecoderService
{
public:
    virtual ~QrDecoderService() = default;
    // The text of a QR code found in the picture, or none.
    virtual QCoro::Task<std::optional<QString>> decodeQrFromImage(PickedImage image) = 0;
};

// The desktop form: picture scanning is not offered, so no code is ever read.
class QrDecoderServiceImpl : public QrDecoderService
{
public:
    QCoro::Task<std::optional<QString>> decodeQrFromImage(PickedImage image) override;
};
