/*
 * Writes the body of a menu request from one field list, leaving unused filters out instead of
 * sending them as null.
 */
#include "core/models/request_model/users/user_menu_request.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace user_menu_request
{

namespace
{

// With only restaurantId and page set, the body holds just those two keys.
constexpr auto kFields = std::tuple{
    field(&UserMenuRequest::restaurantId, "restaurantId", text),
    field(&UserMenuRequest::categoryId, "categoryId", text).whenSet(),
    field(&UserMenuRequest::page, "page", integer).whenSet(),
    field(&UserMenuRequest::limit, "limit", integer).whenSet(),
    field(&UserMenuRequest::query, "query", text).whenSet(),
    field(&UserMenuRequest::isCategoryListRequired, "isCategoryListRequired", boolean).whenSet(),
};

} // namespace

Json UserMenuRequest::toJson() const
{
    return writeRecord(*this, kFields);
}

} // namespace user_menu_request
