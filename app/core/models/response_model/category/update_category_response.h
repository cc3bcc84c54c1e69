/*
 * Pairs the optional message with the optional updated category; answers with equal messages and
 * category identifiers are equal, even if the category's name changed.
 */
#pragma once

// The answer to updating a category.

#include "core/models/response_model/category/category_response.h"

namespace update_category_response
{

struct UpdateCategoryResponse {
    std::optional<QString> message;
    std::optional<Category> category;

    static UpdateCategoryResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const UpdateCategoryResponse &) const = default;
};

} // namespace update_category_response

using update_category_response::UpdateCategoryResponse;
