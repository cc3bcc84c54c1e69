/*
 * Maps a page of a guest's past orders to and from JSON. Each order nests the restaurant, the
 * items, the user, the charges, the payment and the status times, and the record rule passes each
 * of them to its own type. An error inside a nested part fails the order that holds it; keptList
 * then leaves that order out and records why, so the rest of the page still loads.
 */
#include "core/models/response_model/user_order/order_history_response.h"

#include "core/models/json_kept_list.h"
#include "core/models/json_read.h"
#include "core/models/order_status_json.h"
#include "core/models/valid_entries.h"

using namespace json_rules;

namespace order_history_response
{

namespace
{

constexpr auto kRestaurantIdFields = std::tuple{
    field(&RestaurantId::id, "_id", text),
    field(&RestaurantId::name, "name", text),
    field(&RestaurantId::address, "address", text),
    field(&RestaurantId::phone, "phone", text),
    field(&RestaurantId::ownerId, "ownerId", text),
    field(&RestaurantId::latitude, "latitude", money),
    field(&RestaurantId::longitude, "longitude", money),
    field(&RestaurantId::status, "status", boolean),
    field(&RestaurantId::createdAt, "createdAt", date),
    field(&RestaurantId::updatedAt, "updatedAt", date),
    field(&RestaurantId::v, "__v", integer),
};

// quantity uses wholeNumber rather than integer: 2.9 is read as 2.
constexpr auto kItemFields = std::tuple{
    field(&Item::name, "name", text),
    field(&Item::quantity, "quantity", wholeNumber),
    field(&Item::variantLabel, "variantLabel", text),
    field(&Item::priceAtOrderTime, "priceAtOrderTime", money),
    field(&Item::isLoyaltyReward, "isLoyaltyReward", flag).whenSet(),
};

// status is the one required key: without it the read fails, where keeping the member's default
// would show the order as pending though nothing said so.
constexpr auto kOrderHistoryFields = std::tuple{
    field(&OrderHistory::id, "_id", text),
    field(&OrderHistory::orderNumber, "orderNumber", text),
    field(&OrderHistory::user, "user", record),
    field(&OrderHistory::parentOrderId, "parentOrderId", text),
    field(&OrderHistory::restaurantId, "restaurantId", record),
    field(&OrderHistory::tableId, "tableId", text),
    field(&OrderHistory::items, "items", listOf(record)),
    field(&OrderHistory::specialInstructions, "specialInstructions", text),
    field(&OrderHistory::charges, "charges", record),
    field(&OrderHistory::payment, "payment", record),
    field(&OrderHistory::status, "status", orderStatus).required(),
    field(&OrderHistory::timeStamp, "timeStamp", record),
    field(&OrderHistory::createdAt, "createdAt", date),
    field(&OrderHistory::updatedAt, "updatedAt", date),
    field(&OrderHistory::v, "__v", integer),
};

// Two members are filled from the one key "orders": the orders that were read and the reasons for
// those left out. With three sent and one lacking a status, orders gets two and droppedOrders
// tells about the third.
constexpr auto kOrderHistoryResponseFields = std::tuple{
    keptList(&OrderHistoryResponse::orders, &OrderHistoryResponse::droppedOrders, "orders", record),
    field(&OrderHistoryResponse::page, "page", integer),
    field(&OrderHistoryResponse::limit, "limit", integer),
    field(&OrderHistoryResponse::total, "total", money),
    field(&OrderHistoryResponse::totalPages, "totalPages", integer),
};

} // namespace

JSON_RECORD(RestaurantId, kRestaurantIdFields)
JSON_RECORD(Item, kItemFields)
JSON_RECORD(OrderHistory, kOrderHistoryFields)
JSON_RECORD(OrderHistoryResponse, kOrderHistoryResponseFields)

} // namespace order_history_response
