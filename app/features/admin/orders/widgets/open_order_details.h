#pragma once
// Opening an order's details page from the board: the order becomes the open one (without an invoice until
// the lookup finds one), the page opens, and the fresh copy of the order and its invoice load behind it.

#include "core/models/response_model/admin_order/admin_order_response.h"

class AdminOrderController;

namespace OrderDetailsNavigation
{
void openOrderDetails(const AdminOrder &order, AdminOrderController *board);
} // namespace OrderDetailsNavigation
