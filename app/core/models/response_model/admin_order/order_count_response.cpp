/*
 * Ties the status counters and the answer around them to their JSON keys. The macros at the end
 * join the two tables to fromJson and toJson, so a key changed in a table changes for reading and
 * writing alike.
 */
#include "core/models/response_model/admin_order/order_count_response.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace order_count_response
{

namespace
{

constexpr auto kCountsFields = std::tuple{
    field(&Counts::pending, "pending", integer),     field(&Counts::preparing, "preparing", integer),
    field(&Counts::ready, "ready", integer),         field(&Counts::delivered, "delivered", integer),
    field(&Counts::cancelled, "cancelled", integer), field(&Counts::completed, "completed", integer),
};

constexpr auto kOrderCountResponseFields = std::tuple{
    field(&OrderCountResponse::restaurantId, "restaurantId", text),
    field(&OrderCountResponse::counts, "counts", record),
};

} // namespace

JSON_RECORD(Counts, kCountsFields)
JSON_RECORD(OrderCountResponse, kOrderCountResponseFields)

} // namespace order_count_response
