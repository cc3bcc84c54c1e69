#include "core/models/response_model/payment/payment_settings.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace payment_settings
{

namespace
{

constexpr auto kChargeFields = std::tuple{
    field(&Charge::name, "name", text),
    field(&Charge::type, "type", text),
    field(&Charge::value, "value", number),
    field(&Charge::isActive, "isActive", boolean),
};

constexpr auto kSettingsFields = std::tuple{
    field(&PaymentSettings::upiId, "upiId", text),
    field(&PaymentSettings::gstNumber, "gstNumber", text),
    field(&PaymentSettings::charges, "charges", listOf(record)),
};

} // namespace

JSON_RECORD(Charge, kChargeFields)
JSON_RECORD(PaymentSettings, kSettingsFields)

} // namespace payment_settings
