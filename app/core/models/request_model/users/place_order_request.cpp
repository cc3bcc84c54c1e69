/*
 * Writes a guest's cart order as JSON, with the items nested in the request through
 * listOf(record), and can give the result as text. Both records have only the writing direction.
 */
#include "core/models/request_model/users/place_order_request.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace place_order_request
{

namespace
{

constexpr auto kOrderItemFields = std::tuple{
    field(&OrderItem::menuItemId, "menuItemId", text),
    field(&OrderItem::quantity, "quantity", integer),
    field(&OrderItem::variantLabel, "variantLabel", text),
};

// parentOrderId has no whenSet, so a first order still sends that key, with null. An unset
// loyaltyRewardId or idempotencyKey leaves no key at all.
constexpr auto kPlaceOrderRequestFields = std::tuple{
    field(&PlaceOrderRequest::user, "user", record),
    field(&PlaceOrderRequest::restaurantId, "restaurantId", text),
    field(&PlaceOrderRequest::tableId, "tableId", text),
    field(&PlaceOrderRequest::parentOrderId, "parentOrderId", text),
    field(&PlaceOrderRequest::items, "items", listOf(record)),
    field(&PlaceOrderRequest::specialInstructions, "specialInstructions", text),
    field(&PlaceOrderRequest::loyaltyRewardId, "loyaltyRewardId", text).whenSet(),
    field(&PlaceOrderRequest::idempotencyKey, "idempotencyKey", text).whenSet(),
};

} // namespace

JSON_WRITE_ONLY_RECORD(OrderItem, kOrderItemFields)
JSON_WRITE_ONLY_RECORD(PlaceOrderRequest, kPlaceOrderRequestFields)

QString placeOrderRequestToJson(const PlaceOrderRequest &request)
{
    // dump() gives UTF-8 text, which fromStdString decodes.
    return QString::fromStdString(request.toJson().dump());
}

} // namespace place_order_request
