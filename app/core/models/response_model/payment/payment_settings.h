#pragma once

// The payment settings inside the sign-in answer, and the form in which the signed-in state holds them.

#include "core/models/response_model/payment/charge.h"

#include <QList>
#include <QString>
#include <optional>

namespace payment_settings
{

struct PaymentSettings {
    std::optional<QString> upiId;
    std::optional<QString> gstNumber;
    QList<Charge> charges; // always written as an array

    static PaymentSettings fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentSettings &) const = default;
};

} // namespace payment_settings
