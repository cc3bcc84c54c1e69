#pragma once

// Menu categories: one category, and one page of the category list.

#include "core/models/date_time.h"
#include "core/models/json_value.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <optional>

namespace category_response
{

struct Category {
    std::optional<QString> id; // "_id"
    std::optional<QString> name;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<int> v; // "__v"
    std::optional<QString> imageUrl;
    std::optional<bool> isActive;
    std::optional<int> menuItemCount;
    std::optional<QString> restaurantId;

    // A category is the same category as another with the same identifier (two without one included),
    // so the identifier-only category of a dish equals the full category of the list.
    bool operator==(const Category &other) const { return id == other.id; }

    static Category fromJson(JsonView json);
    Json toJson() const;
};

inline size_t qHash(const Category &category, size_t seed = 0)
{
    return category.id ? ::qHash(*category.id, seed) : seed;
}

struct CategoriesResponse {
    QList<Category> categories;
    std::optional<int> page;
    std::optional<int> limit;
    std::optional<int> totalCategories;
    std::optional<int> totalPages;

    static CategoriesResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CategoriesResponse &) const = default;
};

} // namespace category_response

using category_response::CategoriesResponse;
using category_response::Category;
