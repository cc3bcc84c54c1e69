#pragma once

// The answer of the payment-settings endpoint: the stored UPI identifier, GST number, UPI QR image and
// charges of the restaurant, with the record's identity and dates.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/response_model/payment/charge.h"

#include <QList>
#include <QString>
#include <optional>

namespace payment_gst_response
{

// One tax or charge; this endpoint may send its value as numeric text (read by `Charge::fromSettingsJson`).
using Charge = payment_settings::Charge;

struct GstUpiQrConfig {
    std::optional<QString> id; // "_id"
    std::optional<QString> restaurantId;
    std::optional<int> v; // "__v"
    std::optional<DateTime> createdAt;
    std::optional<QString> gstNumber;
    std::optional<DateTime> updatedAt;
    std::optional<QString> upiId;
    std::optional<QString> upiQrCodeUrl;
    QList<Charge> charges; // always written as an array

    static GstUpiQrConfig fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const GstUpiQrConfig &) const = default;
};

struct PaymentGstResponse {
    std::optional<QString> message;
    std::optional<GstUpiQrConfig> settings; // none when the restaurant has no settings yet

    static PaymentGstResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentGstResponse &) const = default;
};

} // namespace payment_gst_response

using payment_gst_response::GstUpiQrConfig;
using payment_gst_response::PaymentGstResponse;
