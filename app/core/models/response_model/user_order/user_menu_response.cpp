/*
 * Reads and writes a page of the guest menu, tolerant of bad entries in its two lists but strict
 * about the rest. A dish or category that breaks a rule is logged and left out, so the lists can
 * be shorter than what was sent.
 */
#include "core/models/response_model/user_order/user_menu_response.h"

#include "core/models/json_rules_extra.h"
#include "core/models/valid_entries.h"

using namespace json_rules;

namespace user_menu_response
{

namespace
{

constexpr auto kChipFields = std::tuple{
    field(&FoodCategory::id, "_id", text),
    field(&FoodCategory::name, "name", text),
    field(&FoodCategory::imageUrl, "imageUrl", text),
};

constexpr auto kPaginationFields = std::tuple{
    field(&Pagination::total, "total", integer),
    field(&Pagination::page, "page", integer),
    field(&Pagination::limit, "limit", integer),
    field(&Pagination::totalPages, "totalPages", integer),
};

// Pagination and availability have no such tolerance: a malformed value in either fails the whole
// page. The labels appear only in the log.
constexpr auto kResponseFields = std::tuple{
    field(&UserMenuResponse::data, "data", listOfValid("dish", record)),
    field(&UserMenuResponse::categoryList, "categoryList", listOfValid("category", record)),
    field(&UserMenuResponse::pagination, "pagination", record),
    field(&UserMenuResponse::availability, "availability", record),
};

} // namespace

JSON_RECORD(FoodCategory, kChipFields)
JSON_RECORD(Pagination, kPaginationFields)
JSON_RECORD(UserMenuResponse, kResponseFields)

} // namespace user_menu_response
