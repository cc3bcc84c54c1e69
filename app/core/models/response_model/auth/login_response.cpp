/*
 * Maps the sign-in answer, its user and the user's rights to JSON and back. LoginResponse is the
 * root, and reading it reaches the user, restaurant and payment settings as nested records. The
 * role stays text here and is interpreted only by User::userRole(), so a role the program does not
 * know is still written back as received.
 */
#include "core/models/response_model/auth/login_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace login_response
{

namespace
{

constexpr auto kPermissionFields = std::tuple{
    field(&UserPermissions::manageOrders, "manageOrders", boolean),
    field(&UserPermissions::manageTables, "manageTables", boolean),
    field(&UserPermissions::manageMenu, "manageMenu", boolean),
    field(&UserPermissions::posBilling, "posBilling", boolean),
    field(&UserPermissions::editOrder, "editOrder", boolean),
    field(&UserPermissions::printInvoice, "printInvoice", boolean),
    field(&UserPermissions::whatsappInvoice, "whatsappInvoice", boolean),
};

constexpr auto kUserFields = std::tuple{
    field(&User::id, "_id", text),
    field(&User::name, "name", text),
    field(&User::username, "username", text),
    field(&User::email, "email", text),
    field(&User::mobile, "mobile", text),
    field(&User::role, "role", text),
    field(&User::createdAt, "createdAt", date),
    field(&User::updatedAt, "updatedAt", date),
    field(&User::restaurantId, "restaurantId", text),
    field(&User::permissions, "permissions", record),
};

constexpr auto kLoginFields = std::tuple{
    field(&LoginResponse::token, "token", text),
    field(&LoginResponse::user, "user", record),
    field(&LoginResponse::restaurant, "restaurant", record),
    field(&LoginResponse::paymentSettings, "paymentSettings", record),
};

} // namespace

UserPermissions UserPermissions::fromJson(JsonView json)
{
    // Null has to be caught before the table is applied: the empty braces build the declared
    // defaults, such as editOrder true and posBilling false.
    if (json.isNull())
        return {};
    return readRecord<UserPermissions>(json, kPermissionFields);
}

Json UserPermissions::toJson() const
{
    return writeRecord(*this, kPermissionFields);
}

// UserPermissions is not listed here because its reading needs the null case above; the other two
// follow their tables alone.
JSON_RECORD(User, kUserFields)
JSON_RECORD(LoginResponse, kLoginFields)

} // namespace login_response
