#pragma once
// What the board's rows and cards show of one order besides the short forms: the status colour and label
// of the board's chips, the items preview, the amount, the age, and whether staff may change the status.

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "gui/theme/style_vocabulary.h"

#include <QColor>
#include <QString>
#include <optional>

namespace BoardRow
{

// The board's own colour of a status (orange, amber, blue, teal, green, red); grey for none.
QColor statusColor(std::optional<OrderStatus> status);
// The style sheet tone of the same colour ("pending", "preparing", "ready", "primary", "success",
// "cancelled"; "muted" for none).
Style::Tone statusTone(std::optional<OrderStatus> status);
// The translated status label; the translated "-" for none.
QString statusLabel(std::optional<OrderStatus> status);
// The text of an order's status chip: its status label, else a status word the program does not know as
// the backend sent it (shown in the neutral colour of no status, never passed off as "Pending"), else "-".
QString statusLabelOf(const AdminOrder &order);
// The items cell of a row or card: the count badge ("2 Items", "1 item"), the amber badge of the lines beyond
// the first two ("+3 more ▾"; empty below three lines) and one line with the first two lines ("Masala Dosa
// x2, Coffee x1"; a missing quantity is 1). An order without items has the count "0" and nothing else.
struct ItemsCell {
    QString count;
    QString more;
    QString line;
};
ItemsCell itemsCell(const AdminOrder &order);
// The same cell as one text, as a screen reader reads it: "2 Items · Masala Dosa x2, Coffee x1", with
// " · +3 more" after it when there are more lines; "0" for none.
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
