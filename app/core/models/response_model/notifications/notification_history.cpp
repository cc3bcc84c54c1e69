/*
 * Maps a guest's notification history to and from JSON: the entries, the paging numbers and the
 * outer answer. The same tables read the answer and write the copy kept in the local store, so a
 * renamed key also affects copies stored earlier.
 */
#include "core/models/response_model/notifications/notification_history.h"

#include "core/models/json_rules_extra.h"
#include "core/models/valid_entries.h"

using namespace json_rules;

namespace notification_history
{

namespace
{

// Both times use the date rule, not localDate, so they are not turned into local time here.
constexpr auto kItemFields = std::tuple{
    field(&NotificationItem::id, "_id", text),
    field(&NotificationItem::mobileNumber, "mobileNumber", text),
    field(&NotificationItem::title, "title", text),
    field(&NotificationItem::body, "body", text),
    field(&NotificationItem::type, "type", text),
    field(&NotificationItem::isRead, "isRead", boolean),
    field(&NotificationItem::createdAt, "createdAt", date),
    field(&NotificationItem::updatedAt, "updatedAt", date),
};

// This unreadCount is the number as sent. Nothing here derives it from the isRead marks of the
// entries, so changing a mark in memory leaves it as it was.
constexpr auto kPaginationFields = std::tuple{
    field(&Pagination::page, "page", integer),
    field(&Pagination::limit, "limit", integer),
    field(&Pagination::totalPages, "totalPages", integer),
    field(&Pagination::totalNotifications, "totalNotifications", integer),
    field(&Pagination::unreadCount, "unreadCount", integer),
};

constexpr auto kResponseFields = std::tuple{
    field(&NotificationHistoryResponce::success, "success", boolean),
    field(&NotificationHistoryResponce::message, "message", text),
    field(&NotificationHistoryResponce::data, "data", listOfValid("notification", record)),
    field(&NotificationHistoryResponce::pagination, "pagination", record),
};

} // namespace

JSON_RECORD(NotificationItem, kItemFields)
JSON_RECORD(Pagination, kPaginationFields)
JSON_RECORD(NotificationHistoryResponce, kResponseFields)

} // namespace notification_history
