/*
 * Maps one page of the menu, with its dishes, paging numbers and sort filters, to and from JSON
 * through two field tables.
 */
#include "core/models/response_model/menu/menu_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace menu_response
{

namespace
{

constexpr auto kFilterFields = std::tuple{
    field(&Filters::sortBy, "sortBy", text),
    field(&Filters::sortOrder, "sortOrder", text),
};

// The paging numbers are carried as sent and not compared with the length of menuItems, so code
// that needs the number of dishes held should count the list.
constexpr auto kPageFields = std::tuple{
    field(&MenuResponse::menuItems, "menuItems", listOf(record)),
    field(&MenuResponse::page, "page", integer),
    field(&MenuResponse::limit, "limit", integer),
    field(&MenuResponse::totalItems, "totalItems", integer),
    field(&MenuResponse::totalPages, "totalPages", integer),
    field(&MenuResponse::filters, "filters", record),
};

} // namespace

JSON_RECORD(Filters, kFilterFields)
JSON_RECORD(MenuResponse, kPageFields)

} // namespace menu_response
