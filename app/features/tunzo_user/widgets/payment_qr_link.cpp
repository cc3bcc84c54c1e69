#include "features/tunzo_user/widgets/payment_qr_link.h"

#include "platform/dev_log.h"

#include <QString>

namespace
{

std::function<void()> &opener()
{
    static std::function<void()> installed;
    return installed;
}

} // namespace

namespace PaymentQrLink
{

void install(std::function<void()> open)
{
    opener() = std::move(open);
}

bool isInstalled()
{
    return bool(opener());
}

void open()
{
    if (opener())
        opener()();
    else
        devLog(QStringLiteral("⚠️ No payment QR dialog installed"));
}

} // namespace PaymentQrLink
