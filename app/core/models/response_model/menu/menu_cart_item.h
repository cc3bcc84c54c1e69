#pragma once

// One line of the counter bill's cart or of the guest's cart. Built in memory; only written.

#include "core/models/response_model/menu/common_menu_res.h"

namespace menu_cart_item
{

struct CartMenuItem {
    std::optional<QString> id; // "_id": the dish, or a custom line's own identifier
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<MenuVariants> variant; // the chosen portion
    QList<QString> imageUrls;
    int quantity = 0;
    double price = 0;        // unit price of the chosen portion
    int preparationTime = 0; // minutes

    Json toJson() const;
};

} // namespace menu_cart_item

using menu_cart_item::CartMenuItem;
