#include "features/tunzo_user/controller/payment_outcome.h"

#include "services/socket/user_socket_service.h"
#include "services/storage_service/storage_service.h"

namespace PaymentStatusRecord
{

PaymentOutcome outcomeOf(const QString &status)
{
    const QString word = status.toLower();
    if (word == QLatin1String("verified"))
        return PaymentOutcome::verified;
    if (word == QLatin1String("rejected"))
        return PaymentOutcome::rejected;
    return PaymentOutcome::underReview;
}

QString stored()
{
    const Json value = StorageService().read(QString::fromLatin1(UserSocketService::paymentStatusKey));
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

void forgetIfFinal()
{
    const QString status = stored();
    if (!status.isEmpty() && isFinal(status))
        StorageService().remove(QString::fromLatin1(UserSocketService::paymentStatusKey));
}

} // namespace PaymentStatusRecord
