#pragma once
// The admin home's two card grids, bound to the dashboard's controller:
//   orders     Pending, Preparing, Ready, Delivered, Completed, Cancelled: the order counts; a card opens the
//              order board filtered to its status, above the dashboard
//   inventory  Categories, Menu, Tables: the inventory totals; a card opens its management page above the
//              dashboard

#include "core/utils/order_status.h"

class DashboardController;
class MetricsGrid;
class QWidget;

namespace MetricsSections
{
// Without a dashboard controller every card shows 0.
MetricsGrid *orders(DashboardController *dashboard, QWidget *parent = nullptr);
MetricsGrid *inventory(DashboardController *dashboard, QWidget *parent = nullptr);
// Selects the orders section and opens the board above the current page, filtered to `status` (the orders
// route takes the status as its argument).
void navigateToOrders(OrderStatus status);
} // namespace MetricsSections
