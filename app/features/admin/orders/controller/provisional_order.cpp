/*
 * Reads one stored record, dropping a table that is no object before parsing, and turns a parsing
 * exception into none, so one bad record does not reach the caller as a failure.
 */
#include "features/admin/orders/controller/provisional_order.h"

#include <exception>

namespace ProvisionalOrder
{

std::optional<AdminOrder> read(Json record)
{
    if (record.is_object() && record.contains("tableId") && !record["tableId"].is_object())
        record.erase("tableId");
    try {
        AdminOrder order = AdminOrder::fromJson(record);
        if (order.id && !order.id->isEmpty())
            return order;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

} // namespace ProvisionalOrder
