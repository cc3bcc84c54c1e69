/*
 * Wraps the optional category returned after creation; comparing two answers compares only the
 * identifiers of their categories, as Category's own equality does.
 */
#pragma once

// The answer to creating a category.

#include "core/models/response_model/category/category_response.h"

namespace create_category_response
{

struct CreateCategoryResponse {
    std::optional<Category> category;

    static CreateCategoryResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CreateCategoryResponse &) const = default;
};

} // namespace create_category_response

using create_category_response::CreateCategoryResponse;
