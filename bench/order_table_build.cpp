// The desktop order table for one page of 100 orders in groups of a root and two add-ons: the rows built
// from the board's list and painted once by the table view (budget: 50 ms on one core).

#include <benchmark/benchmark.h>

#include "support/grouped_orders.h"

#include "features/admin/orders/controller/order_board_model.h"
#include "features/admin/orders/view/desktop/order_table_model.h"

#include <QTableView>

namespace
{

void buildDesktopTable(benchmark::State &state)
{
    state.SetLabel("budget 50 ms");
    const QList<AdminOrder> orders = groupedOrders(100, QDateTime::currentDateTime());
    OrderBoardModel board;
    QTableView view;
    view.resize(1400, 900);
    view.show();
    for (auto _ : state) {
        OrderTableModel model(&board);
        view.setModel(&model);
        board.resetRows(orders);
        benchmark::DoNotOptimize(view.grab());
        view.setModel(nullptr);
    }
}
BENCHMARK(buildDesktopTable)->Unit(benchmark::kMillisecond);

} // namespace
