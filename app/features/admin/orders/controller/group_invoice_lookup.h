#pragma once
// Finds the invoice of an order's group. An order that names its invoice (`invoiceId`) has it read by that
// identifier: the invoice's customer may have been edited since, and a search by the order's customer would
// miss it. An order without one, or whose named invoice the backend does not know, has its customer's
// invoices searched page by page, to the last, for the one of its group. Any other failure is thrown.
//
//   const std::optional<Invoice> invoice = co_await GroupInvoiceLookup::find(board.apiClient(), order);

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"

#include <optional>
#include <qcorotask.h>

class HttpClient;

namespace GroupInvoiceLookup
{

// None when the group has no invoice.
QCoro::Task<std::optional<create_invoice_response::Invoice>> find(HttpClient &client, AdminOrder order);

} // namespace GroupInvoiceLookup
