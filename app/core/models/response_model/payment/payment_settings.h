#pragma once

// The payment settings inside the sign-in answer, and the form in which the signed-in state holds them.

#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <optional>

namespace payment_settings
{

// One tax or charge: a percentage of the items' total when `type` is "percentage", else a fixed amount.
struct Charge {
    std::optional<QString> name;
    std::optional<QString> type;
    std::optional<JsonNumber> value; // a JSON number as it came; a text fails the reading
    std::optional<bool> isActive;

    static Charge fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Charge &) const = default;
};

struct PaymentSettings {
    std::optional<QString> upiId;
    std::optional<QString> gstNumber;
    QList<Charge> charges; // always written as an array

    static PaymentSettings fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentSettings &) const = default;
};

} // namespace payment_settings
