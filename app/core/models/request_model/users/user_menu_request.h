#pragma once

// The body of a guest menu request: the first page, or a list filtered by category and search text.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace user_menu_request
{

// `restaurantId` is always written; every other key only when it holds a value.
struct UserMenuRequest {
    std::optional<QString> restaurantId;
    std::optional<QString> categoryId;
    std::optional<int> page;
    std::optional<int> limit;
    std::optional<QString> query;
    std::optional<bool> isCategoryListRequired;

    Json toJson() const;
};

} // namespace user_menu_request

using user_menu_request::UserMenuRequest;
