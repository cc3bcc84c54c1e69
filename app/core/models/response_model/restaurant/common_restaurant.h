#pragma once

// The restaurant's profile with its weekly opening hours, as the sign-in answer, the settings answer and
// the guest's table and invoice answers carry it.

#include "core/models/date_time.h"
#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <optional>

namespace common_restaurant
{

// The hours of one weekday.
struct Schedule {
    std::optional<QString> id;  // "_id"
    std::optional<QString> day; // "Monday" … "Sunday"
    std::optional<bool> isOpen;
    std::optional<QString> openTime;  // "HH:mm"
    std::optional<QString> closeTime; // "HH:mm"

    // A copy with each given value replacing its field; a copy cannot clear a field.
    Schedule copyWith(std::optional<bool> isOpen = std::nullopt,
                      std::optional<QString> openTime = std::nullopt,
                      std::optional<QString> closeTime = std::nullopt) const;

    static Schedule fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Schedule &) const = default;
};

struct OperatingHours {
    std::optional<bool> is24x7;
    QList<Schedule> schedule;

    static OperatingHours fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const OperatingHours &) const = default;
};

struct CommonRestaurant {
    std::optional<QString> id; // "_id"
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> phone;
    std::optional<QString> ownerId;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<bool> status;
    std::optional<bool> isAcceptingOrders;
    std::optional<QString> orderAcceptanceMessage;
    std::optional<QString> logoUrl;
    std::optional<OperatingHours> operatingHours;
    std::optional<DateTime> createdAt; // kept in the zone it came in
    std::optional<DateTime> updatedAt;
    std::optional<int> v; // "__v"

    static CommonRestaurant fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CommonRestaurant &) const = default;
};

} // namespace common_restaurant

using common_restaurant::CommonRestaurant;
