#pragma once
// The board's per-status counts adjusted for what this device knows before the backend does: its counter
// bills not yet accepted by the backend (the backend's counts leave them out) and status changes waiting in
// the outbox.
//
//   counts = OrderCountTally::withOrders(*answer.counts, provisionalBills);
//   counts = OrderCountTally::moved(counts, OrderStatus::pending, OrderStatus::ready);

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/order_count_response.h"
#include "core/utils/order_status.h"

#include <QList>
#include <optional>

namespace OrderCountTally
{

// `counts` with one more for the status of each of `orders` (an order without a status counts nowhere).
order_count_response::Counts withOrders(order_count_response::Counts counts, const QList<AdminOrder> &orders);

// `counts` with one order moved from `from` (when known, and never below 0) to `to`.
order_count_response::Counts moved(order_count_response::Counts counts, std::optional<OrderStatus> from,
                                   OrderStatus to);

} // namespace OrderCountTally
