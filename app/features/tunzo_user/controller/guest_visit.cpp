/*
 * Reads identifiers and image addresses out of the nested optional table information, and gives
 * none or an empty text as soon as one level is absent.
 */
#include "features/tunzo_user/controller/guest_visit.h"

#include "core/utils/user_image_url.h"

std::optional<QString> GuestVisit::restaurantId() const
{
    const auto &response = qrResponse.value();
    if (!response || !response->table || !response->table->restaurant)
        return std::nullopt;
    return response->table->restaurant->id;
}

std::optional<QString> GuestVisit::tableId() const
{
    const auto &response = qrResponse.value();
    if (!response || !response->table)
        return std::nullopt;
    return response->table->id;
}

std::optional<QString> GuestVisit::tableNumber() const
{
    const auto &response = qrResponse.value();
    if (!response || !response->table)
        return std::nullopt;
    return response->table->tableNumber;
}

QString GuestVisit::paymentQrImageUrl() const
{
    // Reads the separate paymentSettings property, not the settings inside qrResponse, so the
    // address stays empty until that copy is set, even when the table information already carries
    // one.
    const auto &settings = paymentSettings.value();
    return settings ? formatUserImageUrl(settings->upiQrCodeUrl.value_or(QString())) : QString();
}

QString GuestVisit::restaurantLogoUrl() const
{
    const auto &response = qrResponse.value();
    if (!response || !response->table || !response->table->restaurant)
        return {};
    return formatUserImageUrl(response->table->restaurant->logoUrl.value_or(QString()));
}
