// Placeholder forms of the created invoice's operations that the create-invoice screen calls; the invoice
// preview's sharing and printing replace this file.

#include "features/admin/invoice/controller/admin_invoice_controller.h"

void AdminInvoiceController::viewExistingInvoice() {}

QCoro::Task<void> AdminInvoiceController::sendInvoicePdfToWhatsApp(Invoice)
{
    co_return;
}
