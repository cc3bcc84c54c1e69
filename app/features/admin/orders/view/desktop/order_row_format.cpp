/*
 * Gathers the fixed texts of one order's table row from the shared formatters, so that the table
 * can keep them instead of formatting on each paint.
 */
#include "features/admin/orders/view/desktop/order_row_format.h"

#include "features/admin/orders/controller/order_display_format.h"
#include "features/admin/orders/controller/order_due_time.h"
#include "features/admin/orders/controller/order_groups.h"
#include "features/admin/orders/widgets/board_row_texts.h"

OrderRowFormat OrderRowFormat::of(const AdminOrder &order)
{
    // Passed on for an order without a customer or table, leaving the wording to the formatter.
    static const std::optional<QString> none;
    return {OrderTable::formatDisplayOrderId(order.orderNumber),
            OrderTable::formatCustomerName(order.user ? order.user->name : none),
            OrderTable::formatTableNumber(order.tableId ? order.tableId->tableNumber : none),
            BoardRow::itemsPreview(order),
            BoardRow::amount(OrderTable::getOrderTotal(order)),
            OrderTable::dueAtMs(order)};
}
