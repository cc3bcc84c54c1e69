#pragma once

// One page of the menu. The complete menu kept locally is one such page that holds every dish.

#include "core/models/response_model/menu/common_menu_res.h"

namespace menu_response
{

struct Filters {
    std::optional<QString> sortBy;
    std::optional<QString> sortOrder;

    static Filters fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Filters &) const = default;
};

struct MenuResponse {
    QList<MenuItem> menuItems;
    std::optional<int> page;
    std::optional<int> limit;
    std::optional<int> totalItems;
    std::optional<int> totalPages;
    std::optional<Filters> filters;

    static MenuResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const MenuResponse &) const = default;
};

} // namespace menu_response

using menu_response::MenuResponse;
