/*
 * Maps a restaurant profile to and from JSON by three tables that nest: the profile holds the
 * opening hours, which hold a list of days. Each record rule hands its part of the JSON to the
 * nested type, so a day's keys are changed in one place. copyWith stands apart from the JSON and
 * edits a day by value.
 */
#include "core/models/response_model/restaurant/common_restaurant.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace common_restaurant
{

namespace
{

constexpr auto kScheduleFields = std::tuple{
    field(&Schedule::id, "_id", text),
    field(&Schedule::day, "day", text),
    field(&Schedule::isOpen, "isOpen", boolean),
    field(&Schedule::openTime, "openTime", text),
    field(&Schedule::closeTime, "closeTime", text),
};

constexpr auto kOperatingHoursFields = std::tuple{
    field(&OperatingHours::is24x7, "is24x7", boolean),
    field(&OperatingHours::schedule, "schedule", listOf(record)),
};

constexpr auto kRestaurantFields = std::tuple{
    field(&CommonRestaurant::id, "_id", text),
    field(&CommonRestaurant::name, "name", text),
    field(&CommonRestaurant::address, "address", text),
    field(&CommonRestaurant::phone, "phone", text),
    field(&CommonRestaurant::ownerId, "ownerId", text),
    field(&CommonRestaurant::latitude, "latitude", money),
    field(&CommonRestaurant::longitude, "longitude", money),
    field(&CommonRestaurant::status, "status", boolean),
    field(&CommonRestaurant::isAcceptingOrders, "isAcceptingOrders", boolean),
    field(&CommonRestaurant::orderAcceptanceMessage, "orderAcceptanceMessage", text),
    field(&CommonRestaurant::logoUrl, "logoUrl", text),
    field(&CommonRestaurant::operatingHours, "operatingHours", record),
    field(&CommonRestaurant::createdAt, "createdAt", date),
    field(&CommonRestaurant::updatedAt, "updatedAt", date),
    field(&CommonRestaurant::v, "__v", integer),
};

} // namespace

// Closing a day that runs 09:00 to 22:00 with copyWith(false) turns isOpen to false and keeps both
// times. An empty string counts as given and overwrites.
Schedule Schedule::copyWith(std::optional<bool> isOpen, std::optional<QString> openTime,
                            std::optional<QString> closeTime) const
{
    // Members without a parameter, such as day, reach the result only through this copy.
    Schedule copy = *this;
    // Tests whether a value was given, not its truth, so false gets through.
    if (isOpen)
        copy.isOpen = isOpen;
    if (openTime)
        copy.openTime = std::move(openTime);
    if (closeTime)
        copy.closeTime = std::move(closeTime);
    return copy;
}

JSON_RECORD(Schedule, kScheduleFields)
JSON_RECORD(OperatingHours, kOperatingHoursFields)
JSON_RECORD(CommonRestaurant, kRestaurantFields)

} // namespace common_restaurant
