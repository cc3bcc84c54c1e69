/*
 * Describes how the answer to a scanned table code is read and written, with one table of fields
 * for each record. The response's table pulls in the others through the record rule, down to the
 * single charges. Reading here is strict; readQrInfoLeniently calls it repeatedly and relies on
 * the error paths made from these keys.
 */
#include "core/models/response_model/user_order/qr_info_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace qr_info_response
{

namespace
{

// The backend's looser forms are evened out here: a table number 12 is held as "12", and a lone QR
// token becomes a list of one.
constexpr auto kTableFields = std::tuple{
    field(&Table::id, "_id", text),
    field(&Table::tableNumber, "tableNumber", textOrNumber),
    field(&Table::qrCode, "qrCode", textListOrSingle(anyAsText)),
    field(&Table::location, "location", text),
    field(&Table::status, "status", text),
    field(&Table::capacity, "capacity", integer),
    field(&Table::createdAt, "createdAt", date),
    field(&Table::updatedAt, "updatedAt", date),
    field(&Table::v, "__v", integer),
    field(&Table::amenities, "amenities", listOf(text)),
    field(&Table::pricePerHour, "pricePerHour", money),
    field(&Table::restaurant, "restaurant", record),
    field(&Table::qrCodeUrl, "qrCodeUrl", text),
    field(&Table::qrCodeUrls, "qrCodeUrls", listOf(text)),
};

// The charges use the plain list rule, so one bad charge fails the whole reading, with a path such
// as "paymentSettings.charges[1].value" that the lenient reader can act on.
constexpr auto kPaymentFields = std::tuple{
    field(&PaymentSettings::id, "_id", text),
    field(&PaymentSettings::restaurantId, "restaurantId", text),
    field(&PaymentSettings::v, "__v", integer),
    field(&PaymentSettings::createdAt, "createdAt", date),
    field(&PaymentSettings::gstNumber, "gstNumber", text),
    field(&PaymentSettings::updatedAt, "updatedAt", date),
    field(&PaymentSettings::upiId, "upiId", text),
    field(&PaymentSettings::upiQrCodeUrl, "upiQrCodeUrl", text),
    field(&PaymentSettings::charges, "charges", listOf(record)),
};

constexpr auto kAvailabilityFields = std::tuple{
    field(&RestaurantAvailability::isAvailable, "isAvailable", boolean),
    field(&RestaurantAvailability::reason, "reason", text),
    field(&RestaurantAvailability::message, "message", text),
};

// The lenient reader compares error paths with "table", "table._id", "table.restaurant" and
// "table.restaurant._id"; renaming one of these keys means changing isEssential too.
constexpr auto kResponseFields = std::tuple{
    field(&QrInfoResponse::message, "message", text),
    field(&QrInfoResponse::table, "table", record),
    field(&QrInfoResponse::paymentSettings, "paymentSettings", record),
    field(&QrInfoResponse::availability, "availability", record),
};

} // namespace

JSON_RECORD(Table, kTableFields)
JSON_RECORD(PaymentSettings, kPaymentFields)
JSON_RECORD(RestaurantAvailability, kAvailabilityFields)
JSON_RECORD(QrInfoResponse, kResponseFields)

} // namespace qr_info_response
