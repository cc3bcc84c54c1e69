/*
 * Maps the guest menu to and from JSON as categories that each hold their dishes. Both lists go
 * through listOfValid, which gets the word for one entry along with its rule.
 */
#include "core/models/response_model/user_order/full_menu_response.h"

#include "core/models/json_rules_extra.h"
#include "core/models/valid_entries.h"

using namespace json_rules;

namespace full_menu_response
{

namespace
{

constexpr auto kCategoryFields = std::tuple{
    field(&MenuCategory::categoryId, "categoryId", text),
    field(&MenuCategory::categoryName, "categoryName", text),
    field(&MenuCategory::items, "items", listOfValid("dish", record)),
};

// pagination reuses the admin order type, so a change to that type's keys also changes this
// answer.
constexpr auto kResponseFields = std::tuple{
    field(&GetFullMenuResponse::success, "success", boolean),
    field(&GetFullMenuResponse::data, "data", listOfValid("menu category", record)),
    field(&GetFullMenuResponse::pagination, "pagination", record),
};

} // namespace

JSON_RECORD(MenuCategory, kCategoryFields)
JSON_RECORD(GetFullMenuResponse, kResponseFields)

} // namespace full_menu_response
