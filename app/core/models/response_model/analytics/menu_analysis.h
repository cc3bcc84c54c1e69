#pragma once

// The menu performance of a period: the best-selling items, each a dish in one variant, and the
// quantity and revenue per category.

#include "core/models/response_model/analytics/analytics_declarations.h"
#include "core/models/response_model/analytics/analytics_shapes.h"

#include <QList>

namespace menu_analysis
{

struct Period : SameShape<Period, analytics_shapes::DateRange> {
};

// The group of a best-selling item: the dish and its variant.
struct Id {
    std::optional<QString> menuItemId;
    std::optional<QString> variantLabel;

    static Id fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Id &) const = default;
};

struct TopItem {
    std::optional<Id> id; // "_id"
    std::optional<int> totalQuantity;
    std::optional<double> totalRevenue;
    std::optional<int> orderCount;
    std::optional<QString> itemId;
    std::optional<QString> itemName;
    std::optional<QString> variant;
    std::optional<double> avgPricePerUnit;

    static TopItem fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TopItem &) const = default;
};

struct CategoryPerformance {
    std::optional<QString> id; // "_id"
    std::optional<QString> categoryName;
    std::optional<int> totalQuantity;
    std::optional<double> totalRevenue;

    static CategoryPerformance fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CategoryPerformance &) const = default;
};

struct Data {
    std::optional<Period> period;
    QList<TopItem> topItems;
    QList<CategoryPerformance> categoryPerformance;

    static Data fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Data &) const = default;
};

} // namespace menu_analysis

extern template struct analytics_shapes::AnalyticsEnvelope<menu_analysis::Data>;
