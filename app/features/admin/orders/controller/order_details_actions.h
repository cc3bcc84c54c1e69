#pragma once
// The invoice actions of the order details page: open the invoice form, create the invoice at once and
// preview it ("Generate Share"), and for an invoiced order send it by WhatsApp, print it or view it.
// "Generate Share" and "View Invoice" share one process-wide busy flag: while either runs, a second tap on
// either is ignored. An order without identifier offers no action; with nobody signed in no right is granted.
//
//   for (OrderDetailsActions::Action action : OrderDetailsActions::offered(order,
//   OrderDetailsActions::rights()))
//       ...
//   GuardedZone::spawn(OrderDetailsActions::onGenerateShare(board, order));

#include "core/models/request_model/invoice/create_invoice_req.h"
#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QList>
#include <optional>
#include <qcorotask.h>

class AdminOrderController;

namespace OrderDetailsActions
{

enum class Action { createInvoice, generateShare, sendWhatsApp, directPrint, invoicePreview };

struct Rights {
    bool whatsapp = false;
    bool print = false;
};
// The signed-in user's invoice rights.
Rights rights();

// The actions offered for the order, in the order they are shown (the same for the header and the tiles).
QList<Action> offered(const std::optional<AdminOrder> &order, Rights rights);

// True while "Generate Share" or "View Invoice" runs.
bool isBusy();

// Opens the invoice form with the order.
void onCreateInvoice(const std::optional<AdminOrder> &order);
// Creates the group's invoice from the order, shows it on the page and opens its preview.
QCoro::Task<> onGenerateShare(AdminOrderController *board, std::optional<AdminOrder> order);
// Finds the group's invoice (GroupInvoiceLookup) and opens its preview.
QCoro::Task<> onInvoicePreview(AdminOrderController *board, std::optional<AdminOrder> order);
QCoro::Task<> onDirectPrint(AdminOrderController *board, std::optional<AdminOrder> order);
void onSendWhatsApp(const std::optional<AdminOrder> &order);

// The request "Generate Share" sends: the group, the table, the customer as the invoice form names them,
// no lines, UPI with a made-up transaction reference, and the order's discount.
CreateInvoicesRequest generateShareRequest(const AdminOrder &order);

} // namespace OrderDetailsActions
