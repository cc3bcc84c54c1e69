/*
 * Holds one page of a guest's notifications: the outer answer carries the entries and a separate
 * record of paging numbers. Each struct converts to and from JSON and compares member by member.
 */
#pragma once

// A guest's notification history, cached in the local store as toJson writes it. Read strictly.

#include "core/models/date_time.h"
#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <optional>

namespace notification_history
{

struct NotificationItem {
    std::optional<QString> id; // "_id"
    std::optional<QString> mobileNumber;
    std::optional<QString> title;
    std::optional<QString> body;
    std::optional<QString> type;
    // Three states: read, unread and not stated. Testing only whether the optional holds a value
    // would count an unread entry as read.
    std::optional<bool> isRead;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static NotificationItem fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const NotificationItem &) const = default;
};

struct Pagination {
    std::optional<int> page;
    std::optional<int> limit;
    std::optional<int> totalPages;
    std::optional<int> totalNotifications;
    // Kept apart from the entries, which may be one page out of several, so it need not equal the
    // number of unread entries in data.
    std::optional<int> unreadCount;

    static Pagination fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Pagination &) const = default;
};

struct NotificationHistoryResponce {
    std::optional<bool> success;
    std::optional<QString> message;
    // An empty list and no list are different values here, so check for the list before going
    // through it.
    std::optional<QList<NotificationItem>> data; // none when missing, written back as null
    std::optional<Pagination> pagination;

    static NotificationHistoryResponce fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const NotificationHistoryResponce &) const = default;
};

} // namespace notification_history

using notification_history::NotificationHistoryResponce;
using notification_history::NotificationItem;
