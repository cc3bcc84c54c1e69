/*
 * Maps a dish, its priced variants and the answer to creating or updating a dish to and from JSON.
 * The tables describe the members, and JSON_RECORD builds both directions from them. The one
 * special case is the category, which arrives in two shapes and goes through CategoryRef.
 */
#include "core/models/response_model/menu/common_menu_res.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace common_menu_res
{

namespace
{

// A dish's category: a bare identifier gives a category that holds only that identifier, an object
// the whole category. Always written as an object.
struct CategoryRef {
    void read(JsonView value, Category &out) const
    {
        if (value.isString()) {
            // Starting from an empty Category keeps details of an earlier value from surviving
            // beside the new identifier. The identifier "c1" gives a category whose id is "c1" and
            // whose other members have their defaults.
            out = Category{};
            text.read(value, out.id.emplace());
            return;
        }
        record.read(value, out);
    }
    // Since the output is an object even when an identifier came in, reading it back takes the
    // record branch, not the text branch.
    Json write(const Category &value) const { return value.toJson(); }
};

constexpr CategoryRef categoryRef{};

constexpr auto kVariantFields = std::tuple{
    field(&MenuVariants::label, "label", text),
    field(&MenuVariants::quantityDesc, "quantityDesc", text),
    field(&MenuVariants::price, "price", money),
};

// averageRating goes through the money rule because it is a double with a fractional part; integer
// is kept for whole counts such as preparationTime.
constexpr auto kMenuItemFields = std::tuple{
    field(&MenuItem::id, "_id", text),
    field(&MenuItem::restaurantId, "restaurantId", text),
    field(&MenuItem::categoryId, "categoryId", categoryRef),
    field(&MenuItem::name, "name", text),
    field(&MenuItem::description, "description", text),
    field(&MenuItem::variants, "variants", listOf(record)),
    field(&MenuItem::imageUrls, "imageUrls", listOf(anyAsText)),
    field(&MenuItem::isAvailable, "isAvailable", boolean),
    field(&MenuItem::createdAt, "createdAt", date),
    field(&MenuItem::updatedAt, "updatedAt", date),
    field(&MenuItem::v, "__v", integer),
    field(&MenuItem::preparationTime, "preparationTime", integer),
    field(&MenuItem::averageRating, "averageRating", money),
    field(&MenuItem::foodType, "foodType", text),
};

constexpr auto kCreateFields = std::tuple{
    field(&CreateMenuResponse::message, "message", text).required(),
    field(&CreateMenuResponse::menuItem, "menuItem", record).required(),
};

} // namespace

JSON_RECORD(MenuVariants, kVariantFields)
JSON_RECORD(MenuItem, kMenuItemFields)
JSON_RECORD(CreateMenuResponse, kCreateFields)

} // namespace common_menu_res
