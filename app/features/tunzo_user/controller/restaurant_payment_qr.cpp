#include "features/tunzo_user/controller/restaurant_payment_qr.h"

#include "core/utils/upi_link.h"
#include "core/utils/user_image_url.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "session/session_state.h"

namespace
{

QString firstFilled(std::initializer_list<std::optional<QString>> candidates)
{
    for (const std::optional<QString> &candidate : candidates)
        if (candidate && !candidate->trimmed().isEmpty())
            return candidate->trimmed();
    return {};
}

} // namespace

QString RestaurantPaymentQr::upiLink() const
{
    return UpiLink::build({.payeeId = upiId, .payeeName = restaurantName});
}

RestaurantPaymentQr RestaurantPaymentQr::read(const GuestVisit *visit)
{
    RestaurantPaymentQr qr;
    std::optional<QString> ownImage, ownUpi, tableImage, tableUpi;
    std::optional<QString> name;
    if (visit) {
        if (const auto &own = visit->paymentSettings.value()) {
            ownImage = own->upiQrCodeUrl;
            ownUpi = own->upiId;
        }
        if (const auto &info = visit->qrResponse.value()) {
            if (info->paymentSettings) {
                tableImage = info->paymentSettings->upiQrCodeUrl;
                tableUpi = info->paymentSettings->upiId;
            }
            if (info->table) {
                qr.tableNumber = info->table->tableNumber.value_or(QString());
                if (info->table->restaurant)
                    name = info->table->restaurant->name;
            }
        }
        qr.logoUrl = visit->restaurantLogoUrl();
    }
    std::optional<QString> signedInUpi;
    if (const auto &signedIn = SessionState::instance().currentPaymentSettings())
        signedInUpi = signedIn->upiId;
    qr.qrImageUrl = formatUserImageUrl(firstFilled({ownImage, tableImage}));
    qr.upiId = firstFilled({ownUpi, tableUpi, signedInUpi});
    qr.restaurantName = name.value_or(QStringLiteral("TUNZo"));
    return qr;
}
