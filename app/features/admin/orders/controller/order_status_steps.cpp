#include "features/admin/orders/controller/order_status_steps.h"

OrderStatusSteps OrderStatusSteps::of(const std::optional<AdminOrder> &order)
{
    OrderStatusSteps shown;
    const OrderStatus current = order && order->status ? *order->status : OrderStatus::pending;
    shown.steps = {OrderStatus::pending, OrderStatus::preparing, OrderStatus::ready, OrderStatus::delivered};
    if (current == OrderStatus::completed)
        shown.steps.append(OrderStatus::completed);
    shown.currentIndex = static_cast<int>(shown.steps.indexOf(current));
    const bool invoiced = order && order->invoiceId && !order->invoiceId->isEmpty();
    shown.isLocked = current == OrderStatus::completed && invoiced;
    shown.canSetSteps = order && order->id && !order->id->isEmpty();
    return shown;
}
