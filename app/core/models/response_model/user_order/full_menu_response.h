#pragma once

// The whole guest menu grouped by category.

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/menu/common_menu_res.h"

namespace full_menu_response
{

struct MenuCategory {
    std::optional<QString> categoryId;
    std::optional<QString> categoryName;
    QList<MenuItem> items;

    static MenuCategory fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const MenuCategory &) const = default;
};

struct GetFullMenuResponse {
    std::optional<bool> success; // the customer mode keeps an answer only when it is true
    QList<MenuCategory> data;
    std::optional<admin_order_response::Pagination> pagination; // the order board's paging block

    static GetFullMenuResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const GetFullMenuResponse &) const = default;
};

} // namespace full_menu_response

using full_menu_response::GetFullMenuResponse;
using full_menu_response::MenuCategory;
