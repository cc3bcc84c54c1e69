#include "features/tunzo_user/controller/guest_orders.h"

#include "gui/theme/app_theme.h"

namespace
{

std::optional<OrderStatus> firstActiveStatusOf(const QList<OrderHistory> &orders)
{
    for (const OrderHistory &order : orders) {
        if (order.status == OrderStatus::pending || order.status == OrderStatus::preparing ||
            order.status == OrderStatus::ready || order.status == OrderStatus::delivered)
            return order.status;
    }
    return std::nullopt;
}

} // namespace

GuestOrders::GuestOrders(QObject *parent) : QObject(parent)
{
    firstActiveStatus.setBinding([this] { return firstActiveStatusOf(orders.value()); });
}

QColor GuestOrders::statusColour(OrderStatus status)
{
    switch (status) {
    case OrderStatus::ready:
        return AppTheme::blue;
    case OrderStatus::delivered:
        return AppTheme::green;
    case OrderStatus::cancelled:
        return AppTheme::errorRed;
    default:
        return AppTheme::orange;
    }
}
