/*
 * Maps a staff account between JSON and its record, and picks the name to show for it. The
 * creation date has a lenient rule, so a bad date does not cost the whole account.
 */
#include "core/models/response_model/waiter/waiter_model.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace waiter_model
{

namespace
{

constexpr auto kFields = std::tuple{
    field(&WaiterModel::id, "_id", text),
    field(&WaiterModel::name, "name", text),
    field(&WaiterModel::username, "username", text),
    field(&WaiterModel::mobile, "mobile", text),
    field(&WaiterModel::role, "role", text),
    field(&WaiterModel::restaurantId, "restaurantId", text),
    field(&WaiterModel::permissions, "permissions", record),
    field(&WaiterModel::createdAt, "createdAt", lenientDate),
};

} // namespace

JSON_RECORD(WaiterModel, kFields)

QString WaiterModel::displayName() const
{
    // Trimming serves the test only: " Sam " is returned with its blanks, while "   " gives the
    // user name.
    return name && !name->trimmed().isEmpty() ? *name : username;
}

} // namespace waiter_model
