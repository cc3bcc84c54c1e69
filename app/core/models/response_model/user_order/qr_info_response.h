#pragma once

// What a guest who scanned a table's QR code learns first: the table with its restaurant, the
// restaurant's payment settings and whether it takes orders now.

#include "core/models/response_model/payment/charge.h"
#include "core/models/response_model/restaurant/common_restaurant.h"

namespace qr_info_response
{

// The scanned table; its restaurant is nested.
struct Table {
    std::optional<QString> id;          // "_id"
    std::optional<QString> tableNumber; // a numeric number is held as its text
    QList<QString> qrCode;              // every token held as its text form
    std::optional<QString> location;
    std::optional<QString> status;
    std::optional<int> capacity;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<int> v; // "__v"
    QList<QString> amenities;
    std::optional<double> pricePerHour;
    std::optional<CommonRestaurant> restaurant;
    std::optional<QString> qrCodeUrl;
    QList<QString> qrCodeUrls;

    static Table fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Table &) const = default;
};

// One charge or tax: the payment settings' own record.
using payment_settings::Charge;

struct PaymentSettings {
    std::optional<QString> id; // "_id"
    std::optional<QString> restaurantId;
    std::optional<int> v; // "__v"
    std::optional<DateTime> createdAt;
    std::optional<QString> gstNumber;
    std::optional<DateTime> updatedAt;
    std::optional<QString> upiId;        // payment links are made for it
    std::optional<QString> upiQrCodeUrl; // the stored UPI QR image
    QList<Charge> charges;

    static PaymentSettings fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const PaymentSettings &) const = default;
};

// Whether the restaurant takes orders now; no `isAvailable` counts as available.
struct RestaurantAvailability {
    std::optional<bool> isAvailable;
    std::optional<QString> reason;
    std::optional<QString> message; // shown to the guest when orders are refused

    static RestaurantAvailability fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const RestaurantAvailability &) const = default;
};

struct QrInfoResponse {
    std::optional<QString> message;
    std::optional<Table> table;
    std::optional<PaymentSettings> paymentSettings;
    std::optional<RestaurantAvailability> availability;

    static QrInfoResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const QrInfoResponse &) const = default;
};

} // namespace qr_info_response

using qr_info_response::QrInfoResponse;
using qr_info_response::RestaurantAvailability;
