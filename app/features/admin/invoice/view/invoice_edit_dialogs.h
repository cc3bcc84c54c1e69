#pragma once
// The invoice preview's two edit dialogs. The date dialog is the system date picker (from 1 January 2020 to
// a year from now) followed by the time picker; a cancelled time keeps the old hour and minute. The customer
// dialog edits the name and the mobile (a walk-in "POS" name shows as empty) and leads to the date dialog.
// Both end in the preview links' edits: the controller applies, records and reports the edit. Neither opens
// once the form is gone.

#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "features/admin/invoice/controller/invoice_preview_links.h"

#include <QDateTime>
#include <QPointer>
#include <memory>
#include <optional>

class QWidget;

namespace InvoiceEditDialogs
{

using Invoice = create_invoice_response::Invoice;

// Where both dialogs start: the date chosen on this screen, else the invoice's, else now; in local time.
QDateTime startingDate(const std::optional<QDateTime> &chosen, const Invoice *invoice);

// `screen` ends the dialog when it closes between the two pickers.
void editDate(QPointer<QWidget> screen, InvoicePreviewLinks links, std::shared_ptr<Invoice> invoice);
// Opens nothing without an invoice.
void editCustomer(QPointer<QWidget> screen, InvoicePreviewLinks links, std::shared_ptr<Invoice> invoice);

} // namespace InvoiceEditDialogs
