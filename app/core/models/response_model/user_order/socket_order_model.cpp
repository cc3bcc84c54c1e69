/*
 * Reads a new-order announcement whose table and restaurant come in several shapes, and writes it
 * back in one flat shape. Plain fields are read through a table of rules; the table number,
 * restaurant and table identifier are then worked out by hand from the same JSON. Errors raised
 * inside a nested object get that object's key put in front of their path, so they name the place
 * from the top of the message.
 */
#include "core/models/response_model/user_order/socket_order_model.h"

#include "core/models/json_read.h"

#include <initializer_list>

using namespace json_rules;

namespace socket_order_model
{

namespace
{

constexpr auto kNewOrderItemFields = std::tuple{
    field(&NewOrderItem::menuItemId, "menuItemId", text),
    field(&NewOrderItem::quantity, "quantity", integer),
    field(&NewOrderItem::menuName, "menuName", text),
    field(&NewOrderItem::priceAtOrderTime, "priceAtOrderTime", money),
    field(&NewOrderItem::isLoyaltyReward, "isLoyaltyReward", flag).whenSet(),
    field(&NewOrderItem::variantLabel, "variantLabel", text),
};

// Serves writing only. A new plain member has to be added here and in the table below, or it would
// be written but never read.
constexpr auto kSocketOrderModelFields = std::tuple{
    field(&SocketOrderModel::message, "message", text),
    field(&SocketOrderModel::orderId, "orderId", text),
    field(&SocketOrderModel::orderNumber, "orderNumber", text),
    field(&SocketOrderModel::tableId, "tableId", text),
    field(&SocketOrderModel::tableNumber, "tableNumber", text),
    field(&SocketOrderModel::items, "items", listOf(record)),
    field(&SocketOrderModel::totalAmount, "totalAmount", money),
    field(&SocketOrderModel::status, "status", text),
    field(&SocketOrderModel::restaurantId, "restaurantId", text).whenSet(),
};

// Everything but the table and the restaurant, which are resolved by hand.
constexpr auto kSocketOrderModelPlainFields = std::tuple{
    field(&SocketOrderModel::message, "message", text),
    field(&SocketOrderModel::orderId, "orderId", text),
    field(&SocketOrderModel::orderNumber, "orderNumber", text),
    field(&SocketOrderModel::items, "items", listOf(record)),
    field(&SocketOrderModel::totalAmount, "totalAmount", money),
    field(&SocketOrderModel::status, "status", text),
};

// The first of the keys that holds a value (an empty text counts), read as the table number.
bool readFirstTableNumber(JsonView object, std::initializer_list<std::string_view> keys,
                          std::optional<QString> &out)
{
    ObjectView view(object);
    for (const std::string_view key : keys) {
        if (view.find(key)) {
            // The first key with a value decides: if that value is refused, the error goes out and
            // later keys are not tried.
            readKey(object, key, textOrNumber, out);
            return true;
        }
    }
    return false;
}

} // namespace

JSON_RECORD(NewOrderItem, kNewOrderItemFields)

SocketOrderModel SocketOrderModel::fromJson(JsonView json)
{
    SocketOrderModel out = readRecord<SocketOrderModel>(json, kSocketOrderModelPlainFields);
    const auto tableId = json.member("tableId");
    const bool tableIsObject = tableId && tableId->isObject();

    // The top level wins over the object: {"table": 7, "tableId": {"tableNumber": "9"}} gives "7".
    // Inside the object "table" is not among the keys tried.
    if (!readFirstTableNumber(json, {"tableNumber", "tableName", "table_number", "table"}, out.tableNumber) &&
        tableIsObject) {
        try {
            readFirstTableNumber(*tableId, {"tableNumber", "tableName", "table_number"}, out.tableNumber);
        } catch (JsonReadError &error) {
            // The nested read knows only its own key, so "tableNumber" becomes
            // "tableId.tableNumber" here.
            error.prependPath("tableId");
            throw;
        }
    }

    if (const auto restaurant = json.member("restaurantId"); restaurant && restaurant->isObject()) {
        try {
            readKey(*restaurant, "_id", text, out.restaurantId);
        } catch (JsonReadError &error) {
            error.prependPath("restaurantId");
            throw;
        }
    } else {
        // Covers the text form and every other value that is not an object, which the text rule
        // then judges.
        readKey(json, "restaurantId", text, out.restaurantId);
    }

    // A "tableId" that is neither a text nor an object, such as a number, matches no branch and
    // leaves the identifier empty without an error.
    if (tableId && tableId->isString()) {
        readKey(json, "tableId", text, out.tableId);
    } else if (tableIsObject) {
        try {
            readKey(*tableId, "_id", text, out.tableId);
            // "id" is tried only when "_id" gave nothing; an "_id" the rule refuses throws before
            // this.
            if (!out.tableId)
                readKey(*tableId, "id", text, out.tableId);
        } catch (JsonReadError &error) {
            error.prependPath("tableId");
            throw;
        }
    }
    return out;
}

Json SocketOrderModel::toJson() const
{
    // The result is normalised, not a copy of the input: a number found under "tableName" is
    // written as "tableNumber", and an object "tableId" as its identifier alone.
    return writeRecord(*this, kSocketOrderModelFields);
}

} // namespace socket_order_model
