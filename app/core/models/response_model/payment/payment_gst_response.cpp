/*
 * Maps the answer of the payment-settings endpoint to and from JSON through two tables, the
 * settings nested in the answer. Its charges pass through SettingsCharge, because the plain record
 * rule would refuse a value sent as text.
 */
#include "core/models/response_model/payment/payment_gst_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace payment_gst_response
{

namespace
{

// A charge in the endpoint's form, its value possibly numeric text.
struct SettingsCharge {
    void read(JsonView value, Charge &out) const
    {
        // The shape is checked before the fields are read, so an entry such as a bare number is
        // reported as a wrong type and not taken for a charge.
        if (!value.isObject())
            throwTypeError(value, "an object");
        out = Charge::fromSettingsJson(value);
    }
    // Writing needs no special form: the value is already a number or none by then.
    Json write(const Charge &value) const { return value.toJson(); }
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
    field(&GstUpiQrConfig::charges, "charges", listOf(SettingsCharge{})),
};

constexpr auto kResponseFields = std::tuple{
    field(&PaymentGstResponse::message, "message", text),
    field(&PaymentGstResponse::settings, "settings", record),
};

} // namespace

JSON_RECORD(GstUpiQrConfig, kConfigFields)
JSON_RECORD(PaymentGstResponse, kResponseFields)

} // namespace payment_gst_response
