/*
 * Writes one cart line as JSON from a single field table. No reader exists for the type, so the
 * table works in the writing direction alone.
 */
#include "core/models/response_model/menu/menu_cart_item.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace menu_cart_item
{

namespace
{

// The chosen portion is nested under "variant" with its own price, while "price" is a separate
// member; nothing here keeps the two equal.
constexpr auto kFields = std::tuple{
    field(&CartMenuItem::id, "_id", text),
    field(&CartMenuItem::name, "name", text),
    field(&CartMenuItem::description, "description", text),
    field(&CartMenuItem::variant, "variant", record),
    field(&CartMenuItem::imageUrls, "imageUrls", listOf(text)),
    field(&CartMenuItem::quantity, "quantity", integer),
    field(&CartMenuItem::price, "price", money),
    field(&CartMenuItem::preparationTime, "preparationTime", integer),
};

} // namespace

Json CartMenuItem::toJson() const
{
    return writeRecord(*this, kFields);
}

} // namespace menu_cart_item
