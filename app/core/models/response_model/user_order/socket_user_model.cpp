/*
 * Maps an order's status change between JSON and a typed record through a single table of fields.
 * The status goes through its own rule into an enum rather than staying text, and a table number
 * sent as 5 is held as "5".
 */
#include "core/models/response_model/user_order/socket_user_model.h"

#include "core/models/json_read.h"
#include "core/models/order_status_json.h"

using namespace json_rules;

namespace socket_user_model
{

namespace
{

constexpr auto kSocketUserOrderStatusFields = std::tuple{
    field(&SocketUserOrderStatus::orderId, "orderId", text),
    field(&SocketUserOrderStatus::orderNumber, "orderNumber", text),
    field(&SocketUserOrderStatus::status, "status", orderStatus),
    field(&SocketUserOrderStatus::message, "message", text),
    field(&SocketUserOrderStatus::amount, "amount", money),
    field(&SocketUserOrderStatus::tableNumber, "tableNumber", textOrNumber),
    field(&SocketUserOrderStatus::timestamp, "timestamp", date),
};

} // namespace

JSON_RECORD(SocketUserOrderStatus, kSocketUserOrderStatusFields)

} // namespace socket_user_model
