/*
 * Describes the best sellers and the category figures as tables of JSON keys and rules, with Data
 * as the root inside the envelope. The period has no table of its own because it uses the shared
 * date range.
 */
#include "core/models/response_model/analytics/menu_analysis.h"

#include "core/models/json_rules_extra.h"
#include "core/models/response_model/analytics/analytics_envelope_impl.h"

using namespace json_rules;

namespace menu_analysis
{

namespace
{

constexpr auto kIdFields = std::tuple{
    field(&Id::menuItemId, "menuItemId", text),
    field(&Id::variantLabel, "variantLabel", text),
};

// Here "_id" is an object, such as {"menuItemId": "a", "variantLabel": "L"}, so it uses record.
// itemId and variant are separate keys beside it and are filled on their own, not copied from it.
constexpr auto kTopItemFields = std::tuple{
    field(&TopItem::id, "_id", record),
    field(&TopItem::totalQuantity, "totalQuantity", integer),
    field(&TopItem::totalRevenue, "totalRevenue", money),
    field(&TopItem::orderCount, "orderCount", integer),
    field(&TopItem::itemId, "itemId", text),
    field(&TopItem::itemName, "itemName", text),
    field(&TopItem::variant, "variant", text),
    field(&TopItem::avgPricePerUnit, "avgPricePerUnit", money),
};

// Categories are grouped by one value, so this "_id" is plain text, unlike that of the top items.
constexpr auto kCategoryFields = std::tuple{
    field(&CategoryPerformance::id, "_id", text),
    field(&CategoryPerformance::categoryName, "categoryName", text),
    field(&CategoryPerformance::totalQuantity, "totalQuantity", integer),
    field(&CategoryPerformance::totalRevenue, "totalRevenue", money),
};

constexpr auto kDataFields = std::tuple{
    field(&Data::period, "period", record),
    field(&Data::topItems, "topItems", listOf(record)),
    field(&Data::categoryPerformance, "categoryPerformance", listOf(record)),
};

} // namespace

JSON_RECORD(Id, kIdFields)
JSON_RECORD(TopItem, kTopItemFields)
JSON_RECORD(CategoryPerformance, kCategoryFields)
JSON_RECORD(Data, kDataFields)

} // namespace menu_analysis

template struct analytics_shapes::AnalyticsEnvelope<menu_analysis::Data>;
