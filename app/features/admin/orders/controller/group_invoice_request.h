#pragma once
// The invoice request of an order group, built from one order of it: the group's identifier, the order's
// table, customer, items and discount, paid in cash.

#include "core/models/request_model/invoice/create_invoice_req.h"
#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QString>

namespace GroupInvoiceRequest
{

// One invoice line: the menu item's identifier (else the line's own), the trimmed name (else the menu
// item's, else "Item"), "1 portion" without a variant, quantity 1 and price 0 when absent.
create_invoice_req::InvoiceOrderItem lineOf(const admin_order_response::Item &item);

// `transactionId` is "TXN" followed by `nowMs`.
CreateInvoicesRequest build(const AdminOrder &source, const QString &groupId, qint64 nowMs);

} // namespace GroupInvoiceRequest
