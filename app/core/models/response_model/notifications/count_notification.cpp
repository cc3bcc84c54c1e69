/*
 * Maps the unread-count answer to and from JSON. The outer table holds Data as a nested record,
 * and JSON_RECORD gives both structs their reader and writer from these tables, so each key is
 * listed once.
 */
#include "core/models/response_model/notifications/count_notification.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace count_notification
{

namespace
{

constexpr auto kDataFields = std::tuple{
    field(&Data::unreadCount, "unreadCount", integer),
    field(&Data::mobileNumber, "mobileNumber", text),
};

constexpr auto kResponseFields = std::tuple{
    field(&CountNotificationResponce::success, "success", boolean),
    field(&CountNotificationResponce::message, "message", text),
    field(&CountNotificationResponce::data, "data", record),
};

} // namespace

JSON_RECORD(Data, kDataFields)
JSON_RECORD(CountNotificationResponce, kResponseFields)

} // namespace count_notification
