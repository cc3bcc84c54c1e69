/*
 * Maps the update answer to JSON and back: a message beside the category, whose fields follow
 * Category's own table.
 */
#include "core/models/response_model/category/update_category_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace update_category_response
{

namespace
{

constexpr auto kFields = std::tuple{
    field(&UpdateCategoryResponse::message, "message", text),
    field(&UpdateCategoryResponse::category, "category", record),
};

} // namespace

JSON_RECORD(UpdateCategoryResponse, kFields)

} // namespace update_category_response
