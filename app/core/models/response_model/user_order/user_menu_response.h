#pragma once

// A page of the guest menu with its category chips and the restaurant's availability.

#include "core/models/response_model/menu/common_menu_res.h"
#include "core/models/response_model/user_order/qr_info_response.h"

namespace user_menu_response
{

// A category chip of the guest menu.
struct FoodCategory {
    std::optional<QString> id; // "_id"
    std::optional<QString> name;
    std::optional<QString> imageUrl;

    static FoodCategory fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const FoodCategory &) const = default;
};

struct Pagination {
    std::optional<int> total; // dishes of the whole menu
    std::optional<int> page;
    std::optional<int> limit;
    std::optional<int> totalPages;

    static Pagination fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Pagination &) const = default;
};

struct UserMenuResponse {
    QList<MenuItem> data;
    QList<FoodCategory> categoryList;
    std::optional<Pagination> pagination;
    std::optional<RestaurantAvailability> availability;

    static UserMenuResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const UserMenuResponse &) const = default;
};

} // namespace user_menu_response

using user_menu_response::FoodCategory;
using user_menu_response::UserMenuResponse;
