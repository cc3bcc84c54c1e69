/*
 * Maps the JSON answer to a placed order onto typed records and back, driven by one table of
 * fields per record. A table entry ties a member to its JSON key and to the rule for its value,
 * and JSON_RECORD makes the record's reading and writing out of the table. Records nest through
 * the record rule, so reading the answer also reads its order and that order's items.
 */
#include "core/models/response_model/user_order/place_order_response.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace place_order_response
{

namespace
{

constexpr auto kItemFields = std::tuple{
    field(&Item::menuItemId, "menuItemId", text),
    field(&Item::quantity, "quantity", integer),
    field(&Item::priceAtOrderTime, "priceAtOrderTime", money),
    field(&Item::isLoyaltyReward, "isLoyaltyReward", flag).whenSet(),
    field(&Item::id, "_id", text),
};

// Two members are named apart from their keys: `id` stands for "_id" and `v` for "__v".
constexpr auto kOrderResponseFields = std::tuple{
    field(&OrderResponse::orderNumber, "orderNumber", text),
    field(&OrderResponse::user, "user", record),
    field(&OrderResponse::restaurantId, "restaurantId", text),
    field(&OrderResponse::tableId, "tableId", text),
    field(&OrderResponse::items, "items", listOf(record)),
    field(&OrderResponse::charges, "charges", record),
    field(&OrderResponse::payment, "payment", record),
    field(&OrderResponse::status, "status", text),
    field(&OrderResponse::timeStamp, "timeStamp", record),
    field(&OrderResponse::id, "_id", text),
    field(&OrderResponse::createdAt, "createdAt", date),
    field(&OrderResponse::updatedAt, "updatedAt", date),
    field(&OrderResponse::v, "__v", integer),
};

constexpr auto kPlaceOrderResponseFields = std::tuple{
    field(&PlaceOrderResponse::success, "success", boolean),
    field(&PlaceOrderResponse::order, "order", record),
};

} // namespace

// These stand outside the unnamed namespace because member functions must be defined in a
// namespace that encloses their class.
JSON_RECORD(Item, kItemFields)
JSON_RECORD(OrderResponse, kOrderResponseFields)
JSON_RECORD(PlaceOrderResponse, kPlaceOrderResponseFields)

} // namespace place_order_response
