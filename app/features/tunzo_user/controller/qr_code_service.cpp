#include "features/tunzo_user/controller/qr_code_service.h"

#include "core/utils/clock.h"
#include "gui/helpers/widget_png.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"

#include <QLayout>
#include <QWidget>

namespace QrCodeService
{

std::optional<QByteArray> captureWidget(QWidget *key)
{
    if (!key)
        return std::nullopt;
    key->ensurePolished();
    if (QLayout *layout = key->layout())
        layout->activate();
    const QByteArray png = WidgetPng::capture(key);
    if (png.isEmpty())
        return std::nullopt;
    return png;
}

QCoro::Task<bool> shareQrCode(QByteArray bytes, TemporaryShare::SharePath share)
{
    if (bytes.isEmpty())
        co_return false;
    const QString fileName = QStringLiteral("qr_code_") +
                             QString::number(AppClock::now().toMSecsSinceEpoch()) + QStringLiteral(".png");
    try {
        QCoro::Task<void> sharing =
            TemporaryShare::shareBytes(std::move(bytes), fileName, QStringLiteral("Payment QR Code"), share);
        co_await std::move(sharing);
    } catch (...) {
        devLog(QStringLiteral("Share Error: ") + exceptionText(std::current_exception()));
        co_return false;
    }
    co_return true;
}

} // namespace QrCodeService
