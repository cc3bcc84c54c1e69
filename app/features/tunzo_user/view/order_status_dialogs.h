#pragma once
// The guest's two order notices, shown when the live connection reports the order's status:
//   "Order Delivered! 😋"  pay the bill now ("Pay Bill 📄", the payment page) or follow the order ("Skip")
//   "Order Cancelled"      the backend's message, with the amount and the table in a red panel when sent
// and the order history's status pop-ups ("Order Pending", "Order Preparing", "Order Ready", "Order
// Cancelled").

#include "features/tunzo_user/controller/order_status_popup.h"
#include "platform/page_routes.h"
#include "services/socket/user_socket_service.h"

#include <QString>
#include <qcorotask.h>

namespace OrderStatusDialogs
{

// Named in platform/page_routes.h.
inline const QString &paymentRoute = PageRoutes::userPayment;
inline const QString &preparationRoute = PageRoutes::orderProgress;

// Each completes when its dialog closes.
QCoro::Task<void> showDelivered();
QCoro::Task<void> showCancelled(OrderCancelledNotice notice);
QCoro::Task<void> showStatusPopup(OrderStatusPopup popup);

// Shows the notices the service asks for, for as long as the service lives.
void listenTo(UserSocketService &service);

} // namespace OrderStatusDialogs
