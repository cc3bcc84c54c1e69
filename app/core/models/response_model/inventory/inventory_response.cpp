/*
 * Maps the three dashboard counts to JSON and back through one table; each count is optional, so
 * an unknown count is not mistaken for zero.
 */
#include "core/models/response_model/inventory/inventory_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace inventory_response
{

namespace
{

constexpr auto kFields = std::tuple{
    field(&GetInventoryResponse::totalCategories, "totalCategories", integer),
    field(&GetInventoryResponse::totalTables, "totalTables", integer),
    field(&GetInventoryResponse::totalMenuItems, "totalMenuItems", integer),
};

} // namespace

JSON_RECORD(GetInventoryResponse, kFields)

} // namespace inventory_response
