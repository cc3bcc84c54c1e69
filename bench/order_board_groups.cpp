// The order board over 5,000 cached orders: grouping them by parent, the short forms and due time of every
// row, and filtering them by status and by kitchen mode (budget: 5 ms on one core).

#include <benchmark/benchmark.h>

#include "core/utils/clock.h"
#include "features/admin/orders/controller/order_display_format.h"
#include "features/admin/orders/controller/order_due_time.h"
#include "features/admin/orders/controller/order_groups.h"

#include <algorithm>

namespace
{

const QDateTime kNow(QDate(2026, 12, 14), QTime(20, 0));

// Tables of a root order and two add-ons each, newest first, statuses in turn.
QList<AdminOrder> cachedOrders(int count)
{
    const OrderStatus statuses[] = {OrderStatus::pending,   OrderStatus::preparing, OrderStatus::ready,
                                    OrderStatus::delivered, OrderStatus::completed, OrderStatus::cancelled};
    QList<AdminOrder> orders;
    orders.reserve(count);
    for (int i = count - 1; i >= 0; --i) {
        AdminOrder order;
        order.id = QStringLiteral("66a1b2c3d4e5f6071820%1").arg(i, 4, 10, QLatin1Char('0'));
        order.orderNumber = QStringLiteral("ORD-17-%1").arg(i);
        if (i % 3 != 0)
            order.parentOrderId =
                QStringLiteral("66a1b2c3d4e5f6071820%1").arg(i - 1, 4, 10, QLatin1Char('0'));
        order.status = statuses[i % 6];
        UserInfo user;
        user.name = QStringLiteral("Asha Rao");
        order.user = user;
        admin_order_response::TableId table;
        table.tableNumber = QStringLiteral("T%1").arg(i / 3);
        order.tableId = table;
        admin_order_response::Item item;
        item.name = QStringLiteral("Masala Dosa");
        item.quantity = 2;
        item.priceAtOrderTime = 120.5;
        order.items = {item, item};
        order.createdAt = kNow.addSecs(-60 * (i % 90));
        orders.append(order);
    }
    return orders;
}

void groupFormatAndFilter(benchmark::State &state)
{
    AppClock::setNow([] { return kNow; });
    const QList<AdminOrder> orders = cachedOrders(5000);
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
