/*
 * Copies what the bill needs out of one order, taking line names and the total from OrderTable, as
 * the board does.
 */
#include "features/admin/orders/controller/order_whatsapp_bill.h"

#include "features/admin/orders/controller/order_groups.h"

namespace OrderWhatsAppBill
{

WhatsAppBillOrder of(const AdminOrder &order)
{
    WhatsAppBillOrder bill;
    bill.id = order.id.value_or(QString());
    bill.orderNumber = order.orderNumber;
    bill.userName = order.user ? order.user->name : std::nullopt;
    bill.userMobile = order.user ? order.user->mobile : std::nullopt;
    bill.parentOrderId = order.parentOrderId.value_or(QString());
    bill.restaurantId = order.restaurantId.value_or(QString());
    bill.tableNumber = order.tableId ? order.tableId->tableNumber : std::nullopt;
    // The plain name is used, not getItemDisplayName, because the reward travels as a flag of its
    // own.
    for (const admin_order_response::Item &item : order.items)
        bill.items.append(
            {OrderTable::_itemName(item), item.quantity, item.priceAtOrderTime, item.isLoyaltyReward});
    bill.status = order.status;
    if (order.createdAt)
        bill.createdAt = *order.createdAt;
    // A grand total above 0 wins here, so this may differ from the sum of the lines.
    bill.total = OrderTable::getOrderTotal(order);
    return bill;
}

} // namespace OrderWhatsAppBill
