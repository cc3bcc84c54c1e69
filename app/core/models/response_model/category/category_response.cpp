/*
 * Maps a category and a page of categories to JSON and back; the answers to creating and updating
 * a category nest the same Category record.
 */
#include "core/models/response_model/category/category_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace category_response
{

namespace
{

// Only the identifier takes part in a category's equality. A change to any other field here goes
// unnoticed by ==, and two pages with equal counts and the same identifiers in order compare equal
// even if a name differs.
constexpr auto kCategoryFields = std::tuple{
    field(&Category::id, "_id", text),
    field(&Category::name, "name", text),
    field(&Category::createdAt, "createdAt", date),
    field(&Category::updatedAt, "updatedAt", date),
    field(&Category::v, "__v", integer),
    field(&Category::imageUrl, "imageUrl", text),
    field(&Category::isActive, "isActive", boolean),
    field(&Category::menuItemCount, "menuItemCount", integer),
    field(&Category::restaurantId, "restaurantId", text),
};

constexpr auto kPageFields = std::tuple{
    field(&CategoriesResponse::categories, "categories", listOf(record)),
    field(&CategoriesResponse::page, "page", integer),
    field(&CategoriesResponse::limit, "limit", integer),
    field(&CategoriesResponse::totalCategories, "totalCategories", integer),
    field(&CategoriesResponse::totalPages, "totalPages", integer),
};

} // namespace

JSON_RECORD(Category, kCategoryFields)
JSON_RECORD(CategoriesResponse, kPageFields)

} // namespace category_response
