#pragma once
// Orders as the board lists them, newest first: tables of a root order and two add-ons each, statuses in
// turn, two dishes per order, placed over the last 90 minutes before `now`.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QDateTime>
#include <QList>

inline QList<AdminOrder> groupedOrders(int count, const QDateTime &now)
{
    const OrderStatus statuses[] = {OrderStatus::pending,   OrderStatus::preparing, OrderStatus::ready,
                                    OrderStatus::delivered, OrderStatus::completed, OrderStatus::cancelled};
    const auto idOf = [](int i) {
        return QStringLiteral("66a1b2c3d4e5f6071820%1").arg(i, 4, 10, QLatin1Char('0'));
    };
    QList<AdminOrder> orders;
    orders.reserve(count);
    for (int i = count - 1; i >= 0; --i) {
        AdminOrder order;
        order.id = idOf(i);
        order.orderNumber = QStringLiteral("ORD-17-%1").arg(i);
        if (i % 3 != 0)
            order.parentOrderId = idOf(i - 1);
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
        order.createdAt = now.addSecs(-60 * (i % 90));
        orders.append(order);
    }
    return orders;
}
