#pragma once
// What the invoice preview's parts show and trigger beyond the invoice itself, made by
// AdminInvoiceController::previewLinks(): the form whose chosen date and edits the receipt follows, the
// printer whose paper width it is drawn at, the date pickers of the date edit, and the actions on the
// invoice shown. The actions start their work and return at once; they do nothing once the controller is
// gone.

#include "app_services/printer_controller.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "features/admin/invoice/controller/invoice_form_state.h"
#include "platform/date_time_pickers.h"

#include <QDateTime>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

struct InvoicePreviewLinks {
    using Invoice = create_invoice_response::Invoice;
    using InvoiceAction = std::function<void(std::optional<Invoice> invoice)>;

    QPointer<InvoiceFormState> form;
    // None: the receipt is drawn at 80 mm and the paper chips change nothing.
    QPointer<PrinterController> printer;
    DateTimePickers *pickers = nullptr;

    InvoiceAction print;
    InvoiceAction share;
    InvoiceAction download;
    InvoiceAction sendViaWhatsApp;
    // Fills the PDF cache ahead of use; silent.
    InvoiceAction preparePdf;
    // Edits of the invoice shown, which they change in place.
    std::function<void(std::shared_ptr<Invoice> invoice, QDateTime value)> updateDate;
    std::function<void(std::shared_ptr<Invoice> invoice, QString mobile, QString name)> updateCustomer;

    // The printer's paper width, 80 mm without a printer.
    double paperWidthMm() const { return printer ? printer->paperWidthMm.value() : 80; }
};
