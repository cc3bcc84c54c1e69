#pragma once

// One tax or charge of a restaurant's payment settings: the record both the sign-in answer and the guest's
// table information carry, and the kind its type word names.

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
    std::optional<JsonNumber> value; // a JSON number as it came; a text fails the reading
    std::optional<bool> isActive;

    ChargeKind kind() const { return chargeKindOf(type); }

    static Charge fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Charge &) const = default;
};

} // namespace payment_settings
