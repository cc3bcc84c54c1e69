#pragma once

// One tax or charge of a restaurant's payment settings: the record the sign-in answer, the guest's table
// information and the payment-settings endpoint carry, and the kind its type word names.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace payment_settings
{

// How a charge counts on a bill: a percentage of the item total, or its value as an amount.
enum class ChargeKind { percentage, amount };

// Only the word "percentage", spelled exactly so, names a percentage; any other word, and none, an amount.
ChargeKind chargeKindOf(const std::optional<QString> &type);

struct Charge {
    std::optional<QString> name;
    std::optional<QString> type;     // the word as sent: an unknown word is kept and written back
    std::optional<JsonNumber> value; // a JSON number as it came; a text fails `fromJson`
    std::optional<bool> isActive;

    ChargeKind kind() const { return chargeKindOf(type); }

    static Charge fromJson(JsonView json);
    // As `fromJson`, but a value sent as numeric text is read as its number and other text as none: the
    // payment-settings endpoint's form.
    static Charge fromSettingsJson(JsonView json);
    Json toJson() const;
    bool operator==(const Charge &) const = default;
};

} // namespace payment_settings
