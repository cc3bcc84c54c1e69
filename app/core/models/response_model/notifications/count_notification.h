/*
 * Holds the unread-count answer as an outer record with optional data inside, each convertible
 * both ways.
 */
#pragma once

// A guest's count of unread notifications. Read strictly.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace count_notification
{

struct Data {
    // Unset differs from 0, in equality too, so test the value before using it as a number.
    std::optional<int> unreadCount;
    std::optional<QString> mobileNumber;

    static Data fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Data &) const = default;
};

struct CountNotificationResponce {
    std::optional<bool> success;
    std::optional<QString> message;
    // Check this before reaching for the count: an answer can hold a message and no data.
    std::optional<Data> data;

    static CountNotificationResponce fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CountNotificationResponce &) const = default;
};

} // namespace count_notification

using count_notification::CountNotificationResponce;
