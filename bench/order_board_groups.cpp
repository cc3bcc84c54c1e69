// The order board over 5,000 cached orders: grouping them by parent, the short forms and due time of every
// row, and filtering them by status and by kitchen mode (budget: 5 ms on one core).

#include <benchmark/benchmark.h>

#include "support/grouped_orders.h"

#include "core/utils/clock.h"
#include "features/admin/orders/controller/order_display_format.h"
#include "features/admin/orders/controller/order_due_time.h"
#include "features/admin/orders/controller/order_groups.h"

#include <algorithm>

namespace
{

const QDateTime kNow(QDate(2026, 12, 14), QTime(20, 0));

void groupFormatAndFilter(benchmark::State &state)
{
    AppClock::setNow([] { return kNow; });
    const QList<AdminOrder> orders = groupedOrders(5000, kNow);
    for (auto _ : state) {
        const QList<OrderGroup> groups = OrderTable::groupOrdersByParent(orders);
        const auto formatRow = [](const AdminOrder &order) {
            benchmark::DoNotOptimize(OrderTable::formatDisplayOrderId(order.orderNumber));
            benchmark::DoNotOptimize(OrderTable::formatTableNumber(order.tableId->tableNumber));
            benchmark::DoNotOptimize(OrderTable::formatCustomerName(order.user->name));
            benchmark::DoNotOptimize(OrderTable::getOrderTotal(order));
            benchmark::DoNotOptimize(OrderTable::buildDueTime(order));
        };
        double shown = 0;
        for (const OrderGroup &group : groups) {
            shown += group.totalGroupAmount();
            formatRow(group.parent);
            for (const AdminOrder &addOn : group.addOns)
                formatRow(addOn);
        }
        benchmark::DoNotOptimize(shown);
        const auto ready = std::count_if(orders.cbegin(), orders.cend(),
                                         [](const AdminOrder &o) { return o.status == OrderStatus::ready; });
        benchmark::DoNotOptimize(ready);
        benchmark::DoNotOptimize(OrderTable::keepOpenGroups(orders));
    }
    AppClock::setNow({});
}
BENCHMARK(groupFormatAndFilter)->Unit(benchmark::kMillisecond);

} // namespace
