#pragma once
// The steps of the details page's status timeline for the open order: pending, preparing, ready and
// delivered, with completed as a fifth step only for a completed order (cancelled is never a step). The
// timeline is locked once the order is completed and has an invoice; an order without an identifier offers
// no step either, since no change could be sent for it.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QList>
#include <optional>

struct OrderStatusSteps {
    QList<OrderStatus> steps;
    int currentIndex = -1; // the order's status among the steps; -1 when it is not one of them
    bool isLocked = false;
    bool canSetSteps = true; // false for an order without identifier

    static OrderStatusSteps of(const std::optional<AdminOrder> &order);

    bool isActive(int index) const { return index <= currentIndex; }
    // A tap on a step sets its status: not locked, the order has an identifier and the user may edit orders.
    bool acceptsTaps(bool canEditOrder) const { return !isLocked && canSetSteps && canEditOrder; }
};
