/*
 * Derives the whole timeline from one order, which may be absent: then pending is the current step
 * and none can be set.
 */
#include "features/admin/orders/controller/order_status_steps.h"

OrderStatusSteps OrderStatusSteps::of(const std::optional<AdminOrder> &order)
{
    OrderStatusSteps shown;
    const OrderStatus current = order && order->status ? *order->status : OrderStatus::pending;
    shown.steps = {OrderStatus::pending, OrderStatus::preparing, OrderStatus::ready, OrderStatus::delivered};
    if (current == OrderStatus::completed)
        shown.steps.append(OrderStatus::completed);
    // A status word the program does not know is no step the order has reached.
    const bool unknown = order && !order->status && order->unknownStatus;
    // indexOf gives -1 for cancelled, so no step is active; ready gives 2, which makes steps 0 to
    // 2 active.
    shown.currentIndex = unknown ? -1 : static_cast<int>(shown.steps.indexOf(current));
    const bool invoiced = order && order->invoiceId && !order->invoiceId->isEmpty();
    shown.isLocked = current == OrderStatus::completed && invoiced;
    shown.canSetSteps = order && order->id && !order->id->isEmpty();
    return shown;
}
