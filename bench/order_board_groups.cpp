// The order board over 5,000 cached orders. Grouping them by parent, the shown forms (number, table,
// customer, items, amount, due instant) of every row and filtering them by status and by kitchen mode:
// budget 5 ms on one core. One live event on that board, through the board's list and the desktop table
// that follows it — a status change, a new add-on order on top: budget 1 ms each.

#include <benchmark/benchmark.h>

#include "support/grouped_orders.h"

#include "core/utils/clock.h"
#include "features/admin/orders/controller/order_board_model.h"
#include "features/admin/orders/controller/order_groups.h"
#include "features/admin/orders/view/desktop/order_row_format.h"
#include "features/admin/orders/view/desktop/order_table_model.h"

#include <algorithm>

namespace
{

const QDateTime kNow(QDate(2026, 12, 14), QTime(20, 0));
constexpr int kBoardSize = 5000;

void groupFormatAndFilter(benchmark::State &state)
{
    AppClock::setNow([] { return kNow; });
    const QList<AdminOrder> orders = groupedOrders(kBoardSize, kNow);
    for (auto _ : state) {
        const QList<OrderGroupRows> groups = OrderTable::groupRowsByParent(orders);
        for (const OrderGroupRows &group : groups) {
            benchmark::DoNotOptimize(OrderRowFormat::of(orders.at(group.parent)));
            for (int row : group.addOns)
                benchmark::DoNotOptimize(OrderRowFormat::of(orders.at(row)));
        }
        const auto ready = std::count_if(orders.cbegin(), orders.cend(),
                                         [](const AdminOrder &o) { return o.status == OrderStatus::ready; });
        benchmark::DoNotOptimize(ready);
        benchmark::DoNotOptimize(OrderTable::openGroupRows(orders));
    }
    state.SetLabel("budget 5 ms; reference: this benchmark at commit 4835167, run beside it");
    AppClock::setNow({});
}
BENCHMARK(groupFormatAndFilter)->Unit(benchmark::kMillisecond);

// The board's list and the desktop table on it, every row shown once.
struct BoardOnScreen {
    BoardOnScreen()
    {
        board.resetRows(groupedOrders(kBoardSize, kNow));
        for (int row = 0; row < table.rowCount(); ++row)
            benchmark::DoNotOptimize(table.index(row, OrderTableModel::orderId).data());
    }
    OrderBoardModel board;
    OrderTableModel table{&board};
};

void liveStatusChange(benchmark::State &state)
{
    AppClock::setNow([] { return kNow; });
    BoardOnScreen screen;
    AdminOrder order = screen.board.at(kBoardSize / 2);
    for (auto _ : state) {
        order.status = order.status == OrderStatus::preparing ? OrderStatus::ready : OrderStatus::preparing;
        screen.board.upsert(order);
        benchmark::DoNotOptimize(screen.table.index(0, OrderTableModel::status).data());
    }
    state.SetLabel("budget 1 ms");
    AppClock::setNow({});
}
BENCHMARK(liveStatusChange)->Unit(benchmark::kMillisecond);

// Each new order is an add-on of another table's group further down, which moves to the top.
void liveNewOrderOnTop(benchmark::State &state)
{
    AppClock::setNow([] { return kNow; });
    BoardOnScreen screen;
    AdminOrder added = screen.board.at(0);
    int placed = 0;
    for (auto _ : state) {
        ++placed;
        added.id = QStringLiteral("77a1b2c3d4e5f6071820%1").arg(placed, 4, 10, QLatin1Char('0'));
        added.orderNumber = QStringLiteral("ORD-18-%1").arg(placed);
        added.parentOrderId = screen.board.at(kBoardSize - 3 * (placed % 1500) - 1).id;
        screen.board.insertRecords(0, {added});
        benchmark::DoNotOptimize(screen.table.index(0, OrderTableModel::orderId).data());
    }
    state.SetLabel("budget 1 ms");
    AppClock::setNow({});
}
BENCHMARK(liveNewOrderOnTop)->Unit(benchmark::kMillisecond)->Iterations(500);

} // namespace
