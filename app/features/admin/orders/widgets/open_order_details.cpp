/*
 * Makes the order the board's selected one and drops the previous invoice before navigating, then
 * starts the loading without waiting for it; a null board does nothing, not even navigate.
 */
#include "features/admin/orders/widgets/open_order_details.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"

namespace OrderDetailsNavigation
{

void openOrderDetails(const AdminOrder &order, AdminOrderController *board)
{
    if (!board)
        return;
    board->setSelectedOrder(order);
    board->setSelectedOrderInvoice(std::nullopt);
    Navigator::instance().to(PageRoutes::orderDetails);
    GuardedZone::spawn(board->loadOrderDetails(order));
}

} // namespace OrderDetailsNavigation
