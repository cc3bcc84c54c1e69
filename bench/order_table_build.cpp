// The desktop order table for one page of 100 orders in groups of a root and two add-ons: the rows built
// from the board's list and painted once by the table view (budget: 50 ms on one core).

#include <benchmark/benchmark.h>

#include "features/admin/orders/controller/order_board_model.h"
#include "features/admin/orders/view/desktop/order_table_model.h"

#include <QTableView>

namespace
{

QList<AdminOrder> pageOfOrders(int count)
{
    QList<AdminOrder> orders;
    for (int i = count - 1; i >= 0; --i) {
        AdminOrder order;
        order.id = QStringLiteral("66a1b2c3d4e5f6071820%1").arg(i, 4, 10, QLatin1Char('0'));
        order.orderNumber = QStringLiteral("ORD-17-%1").arg(i);
        if (i % 3 != 0)
            order.parentOrderId =
                QStringLiteral("66a1b2c3d4e5f6071820%1").arg(i - 1, 4, 10, QLatin1Char('0'));
        order.status = OrderStatus::preparing;
        admin_order_response::TableId table;
        table.tableNumber = QStringLiteral("T%1").arg(i / 3);
        order.tableId = table;
        admin_order_response::Item item;
        item.name = QStringLiteral("Masala Dosa");
        item.quantity = 2;
        item.priceAtOrderTime = 120.5;
        order.items = {item, item, item};
        order.createdAt = QDateTime::currentDateTime().addSecs(-60 * (i % 40));
        orders.append(order);
    }
    return orders;
}

void buildDesktopTable(benchmark::State &state)
{
    const QList<AdminOrder> orders = pageOfOrders(100);
    OrderBoardModel board;
    QTableView view;
    view.resize(1400, 900);
    view.show();
    for (auto _ : state) {
        OrderTableModel model(&board);
        view.setModel(&model);
        board.replaceAll(orders);
        benchmark::DoNotOptimize(view.grab());
        view.setModel(nullptr);
    }
}
BENCHMARK(buildDesktopTable)->Unit(benchmark::kMillisecond);

} // namespace
