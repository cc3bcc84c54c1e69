#pragma once

// The answer to an update of the restaurant's order acceptance and operating hours.

#include "core/models/response_model/restaurant/common_restaurant.h"

namespace restaurant_settings_response
{

struct RestaurantSettingsResponse {
    std::optional<QString> message;
    std::optional<CommonRestaurant> restaurant;
    std::optional<QList<CommonRestaurant>> restaurants; // missing stays missing and is written as null
    std::optional<int> page;
    std::optional<int> limit;
    std::optional<int> totalRestaurants;
    std::optional<int> totalPages;

    static RestaurantSettingsResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const RestaurantSettingsResponse &) const = default;
};

} // namespace restaurant_settings_response

using restaurant_settings_response::RestaurantSettingsResponse;
