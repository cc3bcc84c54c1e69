/*
 * Compares the invoice's restaurant with the one the payment settings belong to, and hands out the
 * GST number only when both are known and equal.
 */
#include "features/tunzo_user/controller/invoice_restaurant_gst.h"

std::optional<QString> invoiceRestaurantGst(const user_invoice_details_response::Data &invoice,
                                            const std::optional<QrInfoResponse> &table)
{
    const QString restaurantId = invoice.restaurant ? invoice.restaurant->id.value_or(QString()) : QString();
    if (restaurantId.isEmpty() || !table || !table->paymentSettings)
        return std::nullopt;
    const auto &settings = *table->paymentSettings;
    const std::optional<QString> tableRestaurant =
        table->table && table->table->restaurant ? table->table->restaurant->id : std::nullopt;
    // Settings that name no restaurant count as the table's. With neither known this is empty and
    // cannot match, because restaurantId is not empty here.
    const QString settingsRestaurant = settings.restaurantId.value_or(tableRestaurant.value_or(QString()));
    if (settingsRestaurant != restaurantId)
        return std::nullopt;
    return settings.gstNumber;
}
