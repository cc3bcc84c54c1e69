#pragma once

// The result of a guest's payment submission, as the customer live connection announces it.

#include "core/models/date_time.h"
#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace socket_payment_model
{

struct PaymentStatusUpdatedSocketModel {
    std::optional<QString> submissionId{};
    std::optional<QString> status{}; // held as sent
    std::optional<QString> message{};
    std::optional<QString> rejectionReason{};
    std::optional<DateTime> verifiedAt{}; // kept in the zone of the text

    static PaymentStatusUpdatedSocketModel fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentStatusUpdatedSocketModel &) const = default;
};

} // namespace socket_payment_model

using socket_payment_model::PaymentStatusUpdatedSocketModel;
