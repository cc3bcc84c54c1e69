#pragma once
// A status chosen in a row's or card's dropdown: cancelling asks first, any other status is applied at
// once through the board's controller.

#include "core/utils/order_status.h"

#include <QString>
#include <qcorotask.h>

class AdminOrderController;

namespace BoardStatusChoice
{

QCoro::Task<> choose(AdminOrderController *board, QString orderId, OrderStatus status);

} // namespace BoardStatusChoice
