/*
 * Maps one tax or charge to and from JSON and decides from its type word how it counts. Two tables
 * differ only in how they read the value.
 */
#include "core/models/response_model/payment/charge.h"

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

// Keep its members in step with kChargeFields. It serves reading alone: toJson uses the other
// table, so a value sent as the text "5" is written back as a number.
constexpr auto kSettingsChargeFields = std::tuple{
    field(&Charge::name, "name", text),
    field(&Charge::type, "type", text),
    field(&Charge::value, "value", numberOrNumericText),
    field(&Charge::isActive, "isActive", boolean),
};

} // namespace

ChargeKind chargeKindOf(const std::optional<QString> &type)
{
    // An empty optional never equals a string, so a missing type needs no test of its own.
    return type == QStringLiteral("percentage") ? ChargeKind::percentage : ChargeKind::amount;
}

JSON_RECORD(Charge, kChargeFields)

Charge Charge::fromSettingsJson(JsonView json)
{
    return readRecord<Charge>(json, kSettingsChargeFields);
}

} // namespace payment_settings
