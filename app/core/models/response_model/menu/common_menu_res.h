#pragma once

// A dish of the menu with its priced variants and its category, and the answer to creating or updating
// a dish. The menu screens, the counter bill, the order board, printing, loyalty, the complete menu kept
// locally and the guest menu all hold these records.

#include "core/models/response_model/category/category_response.h"

namespace common_menu_res
{

// One priced portion of a dish.
struct MenuVariants {
    std::optional<QString> label;
    std::optional<QString> quantityDesc;
    std::optional<double> price; // rupees

    static MenuVariants fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const MenuVariants &) const = default;
};

struct MenuItem {
    std::optional<QString> id; // "_id"
    std::optional<QString> restaurantId;
    std::optional<Category> categoryId; // the backend sends an identifier or the whole category
    std::optional<QString> name;
    std::optional<QString> description;
    QList<MenuVariants> variants;
    QList<QString> imageUrls; // a number among them is held as its decimal text
    std::optional<bool> isAvailable;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<int> v;                                    // "__v"
    std::optional<int> preparationTime;                      // minutes
    std::optional<double> averageRating;                     // 4.5 is an ordinary rating
    std::optional<QString> foodType = QStringLiteral("veg"); // "veg" or "non_veg"

    bool isVeg() const { return foodType == u"veg"; }
    bool isNonVeg() const { return foodType == u"non_veg"; }

    static MenuItem fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const MenuItem &) const = default;
};

// Both fields are required.
struct CreateMenuResponse {
    QString message;
    MenuItem menuItem;

    static CreateMenuResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CreateMenuResponse &) const = default;
};

} // namespace common_menu_res

using common_menu_res::CreateMenuResponse;
using common_menu_res::MenuItem;
using common_menu_res::MenuVariants;
