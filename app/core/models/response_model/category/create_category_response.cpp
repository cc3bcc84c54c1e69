/*
 * Maps the created category to JSON and back under "category", leaving the nested fields to
 * Category's own table.
 */
#include "core/models/response_model/category/create_category_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace create_category_response
{

namespace
{

constexpr auto kFields = std::tuple{
    field(&CreateCategoryResponse::category, "category", record),
};

} // namespace

JSON_RECORD(CreateCategoryResponse, kFields)

} // namespace create_category_response
