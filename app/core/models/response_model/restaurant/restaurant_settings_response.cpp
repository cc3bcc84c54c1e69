/*
 * Maps the settings answer to and from JSON, with each restaurant read by CommonRestaurant's own
 * table.
 */
#include "core/models/response_model/restaurant/restaurant_settings_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace restaurant_settings_response
{

namespace
{

// An answer with only a message and one restaurant leaves restaurants, page and the totals empty;
// because restaurants is an optional list, that differs from a list sent as [].
constexpr auto kFields = std::tuple{
    field(&RestaurantSettingsResponse::message, "message", text),
    field(&RestaurantSettingsResponse::restaurant, "restaurant", record),
    field(&RestaurantSettingsResponse::restaurants, "restaurants", listOf(record)),
    field(&RestaurantSettingsResponse::page, "page", integer),
    field(&RestaurantSettingsResponse::limit, "limit", integer),
    field(&RestaurantSettingsResponse::totalRestaurants, "totalRestaurants", integer),
    field(&RestaurantSettingsResponse::totalPages, "totalPages", integer),
};

} // namespace

JSON_RECORD(RestaurantSettingsResponse, kFields)

} // namespace restaurant_settings_response
