#pragma once
// A status chosen in a row's or card's dropdown: cancelling asks first, any other status is applied at
// once through the board's controller. Every cancel of an order asks the same question (confirmCancel).

#include "core/utils/order_status.h"

#include <QString>
#include <qcorotask.h>

class AdminOrderController;

namespace BoardStatusChoice
{

QCoro::Task<> choose(AdminOrderController *board, QString orderId, OrderStatus status);

// "Cancel Order" / "Are You Sure You Want To Cancel This Order?" with "Yes, Cancel" and "No": true when the
// user confirmed.
QCoro::Task<bool> confirmCancel();

} // namespace BoardStatusChoice
