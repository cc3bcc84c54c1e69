#pragma once
// The restaurant a receipt header names. The sign-in controller holds it; the composition root installs
// a source that reads it, so the receipt layout never depends on the sign-in feature.

#include "core/models/response_model/payment/payment_settings.h"
#include "core/models/response_model/restaurant/common_restaurant.h"

#include <functional>
#include <optional>

struct ReceiptRestaurant {
    std::optional<CommonRestaurant> restaurant{};
    std::optional<payment_settings::PaymentSettings> paymentSettings{};
};

namespace ReceiptRestaurantSource
{

// None while no sign-in controller is registered.
using Source = std::function<std::optional<ReceiptRestaurant>()>;

void set(Source source);
// The installed source's answer; none without a source.
std::optional<ReceiptRestaurant> current();

} // namespace ReceiptRestaurantSource
