#include "core/models/response_model/payment/payment_gst_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace payment_gst_response
{

namespace
{

constexpr auto kChargeFields = std::tuple{
    field(&Charge::name, "name", text),
    field(&Charge::type, "type", text),
    field(&Charge::value, "value", numberOrNumericText),
    field(&Charge::isActive, "isActive", boolean),
};

constexpr auto kConfigFields = std::tuple{
    field(&GstUpiQrConfig::id, "_id", text),
    field(&GstUpiQrConfig::restaurantId, "restaurantId", text),
    field(&GstUpiQrConfig::v, "__v", integer),
    field(&GstUpiQrConfig::createdAt, "createdAt", date),
    field(&GstUpiQrConfig::gstNumber, "gstNumber", text),
    field(&GstUpiQrConfig::updatedAt, "updatedAt", date),
    field(&GstUpiQrConfig::upiId, "upiId", text),
    field(&GstUpiQrConfig::upiQrCodeUrl, "upiQrCodeUrl", text),
    field(&GstUpiQrConfig::charges, "charges", listOf(record)),
};

constexpr auto kResponseFields = std::tuple{
    field(&PaymentGstResponse::message, "message", text),
    field(&PaymentGstResponse::settings, "settings", record),
};

} // namespace

JSON_RECORD(Charge, kChargeFields)
JSON_RECORD(GstUpiQrConfig, kConfigFields)
JSON_RECORD(PaymentGstResponse, kResponseFields)

} // namespace payment_gst_response
