#pragma once
// The action buttons of a board row or card: "Print" (print the bill and complete the group) and "WA"
// (send the bill by WhatsApp) on root orders when the user may print invoices, greyed out for a cancelled
// order, then the eye button that opens the order.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QWidget>

class AdminOrderController;

namespace BoardRowActions
{

// The signed-in user's rights: granted unless explicitly withheld; nobody signed in has none.
bool canPrintInvoice();
bool canWhatsappInvoice();

QWidget *build(AdminOrderController *board, const AdminOrder &order, QWidget *parent);
// Selects the order for the details page and starts loading its details.
void openOrderDetails(AdminOrderController *board, const AdminOrder &order);

} // namespace BoardRowActions
