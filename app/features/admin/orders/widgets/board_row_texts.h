#pragma once
// What the board's rows and cards show of one order besides the short forms: the status colour and label
// of the board's chips, the items preview, the amount, the age, and whether staff may change the status.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QColor>
#include <QString>
#include <optional>

namespace BoardRow
{

// The board's own colour of a status (orange, amber, blue, teal, green, red); grey for none.
QColor statusColor(std::optional<OrderStatus> status);
// The style sheet tone of the same colour ("pending", "preparing", "ready", "primary", "success",
// "cancelled"; "muted" for none).
QString statusTone(std::optional<OrderStatus> status);
// The translated status label; the translated "-" for none.
QString statusLabel(std::optional<OrderStatus> status);
// "2 Items · Masala Dosa x2, Coffee x1 (+1 more)": the item count and the first two items; "0" for none.
QString itemsPreview(const AdminOrder &order);
// "₹" and the amount with two decimals.
QString amount(double rupees);
// How long ago the order was placed (ordered, else created, else updated).
QString age(const AdminOrder &order);
// A status dropdown is offered: the order has an identifier, the user may edit orders and the status is
// editable and not cancelled.
bool canChangeStatus(const QString &orderId, std::optional<OrderStatus> status);
// The signed-in user may edit orders (no signed-in user: no right).
bool canEditOrder();

} // namespace BoardRow
