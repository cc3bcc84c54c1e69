/*
 * Maps the payment settings of the sign-in answer to and from JSON; its charges use the plain
 * record rule, so a value sent as text fails.
 */
#include "core/models/response_model/payment/payment_settings.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace payment_settings
{

namespace
{

constexpr auto kSettingsFields = std::tuple{
    field(&PaymentSettings::upiId, "upiId", text),
    field(&PaymentSettings::gstNumber, "gstNumber", text),
    field(&PaymentSettings::charges, "charges", listOf(record)),
};

} // namespace

JSON_RECORD(PaymentSettings, kSettingsFields)

} // namespace payment_settings
