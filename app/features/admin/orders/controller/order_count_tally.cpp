/*
 * Pure adjustments of a counts value: both public functions take the counts by copy and return the
 * changed copy, and both reach a status's field through helpers that read an absent count as 0 and
 * never let one fall below 0.
 */
#include "features/admin/orders/controller/order_count_tally.h"

#include <algorithm>

namespace
{

std::optional<int> &countSlotOf(order_count_response::Counts &counts, OrderStatus status)
{
    // There is no default label, so a compiler can warn about a status missing here.
    switch (status) {
    case OrderStatus::pending:
        return counts.pending;
    case OrderStatus::preparing:
        return counts.preparing;
    case OrderStatus::ready:
        return counts.ready;
    case OrderStatus::delivered:
        return counts.delivered;
    case OrderStatus::completed:
        return counts.completed;
    case OrderStatus::cancelled:
        break;
    }
    return counts.cancelled;
}

void addToCount(order_count_response::Counts &counts, OrderStatus status, int change)
{
    std::optional<int> &slot = countSlotOf(counts, status);
    slot = std::max(0, slot.value_or(0) + change);
}

} // namespace

namespace OrderCountTally
{

order_count_response::Counts withOrders(order_count_response::Counts counts, const QList<AdminOrder> &orders)
{
    for (const AdminOrder &order : orders)
        if (order.status)
            addToCount(counts, *order.status, 1);
    return counts;
}

order_count_response::Counts moved(order_count_response::Counts counts, std::optional<OrderStatus> from,
                                   OrderStatus to)
{
    // An unknown `from` never equals `to`, so only the target grows. With pending 3 and ready 1, a
    // move from pending to ready gives 2 and 2.
    if (from == to)
        return counts;
    if (from)
        addToCount(counts, *from, -1);
    addToCount(counts, to, 1);
    return counts;
}

} // namespace OrderCountTally
