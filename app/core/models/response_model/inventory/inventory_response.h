#pragma once

// The restaurant's counts of menu categories, tables and menu items, for the admin dashboard.

#include "core/models/json_value.h"

#include <optional>

namespace inventory_response
{

struct GetInventoryResponse {
    std::optional<int> totalCategories;
    std::optional<int> totalTables;
    std::optional<int> totalMenuItems;

    static GetInventoryResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const GetInventoryResponse &) const = default;
};

} // namespace inventory_response

using inventory_response::GetInventoryResponse;
