#pragma once
// What a created invoice can become: a WhatsApp bill, a PDF shared or downloaded, a printed receipt. The
// invoice PDF is kept for reuse while it is for the same invoice at the printer's current paper width.
// AdminInvoiceController owns one, on its form, and forwards the preview's actions to it.
//
//   InvoiceSharing sharing(form);
//   co_await sharing.shareInvoice(invoice);   // "invoice_<id>.pdf"

#include "app_services/invoice_print_service.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "features/admin/invoice/controller/invoice_form_state.h"

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>
#include <qcorotask.h>

class InvoiceSharing : public QObject
{
    Q_OBJECT
public:
    using Invoice = create_invoice_response::Invoice;
    // Makes the PDF bytes of an invoice at a paper width (mm); throws on failure.
    using GeneratePdf = std::function<QCoro::Task<QByteArray>(Invoice invoice, double paperWidthMm)>;
    using PrintInvoice = std::function<QCoro::Task<PrintResult>(Invoice invoice)>;
    // Where the invoice goes out; tests put fakes here.
    struct InvoiceOutputs {
        GeneratePdf generatePdf; // the PDF invoice when empty
        PrintInvoice print;      // InvoicePrintService::printInvoice when empty
    };

    // `form` gives the order and the customer fields; it outlives this object.
    explicit InvoiceSharing(const InvoiceFormState &form, QObject *parent = nullptr);

    InvoiceOutputs invoiceOutputs;

    // Sends the bill text by WhatsApp for the invoice, with the order's and the form's values first.
    QCoro::Task<void> sendInvoicePdfToWhatsApp(Invoice invoice);
    QCoro::Task<void> sendInvoiceViaWhatsApp(std::optional<Invoice> invoice);
    // The invoice PDF at the printer's paper width, reused while it is for the same invoice and width;
    // none after telling the user it failed.
    QCoro::Task<std::optional<QByteArray>> buildInvoicePdf(std::optional<Invoice> invoice);
    // The cached PDF when it is this invoice's at the current width, else a new one that fills the cache;
    // throws when it cannot be made (the cache keeps its content).
    QCoro::Task<QByteArray> cachedOrNewPdf(Invoice invoice);
    // Fills the PDF cache ahead of use; silent.
    QCoro::Task<void> prepareInvoicePdf(std::optional<Invoice> invoice);
    // Offers the PDF as "invoice_<id>.pdf" (a save dialog on a desktop).
    QCoro::Task<void> shareInvoice(std::optional<Invoice> invoice);
    QCoro::Task<void> downloadInvoice(std::optional<Invoice> invoice);
    // Builds and shares the PDF; false when it failed (reported) or the user cancelled.
    QCoro::Task<bool> sharePdf(std::optional<Invoice> invoice);
    // Prints the receipt; a printed invoice completes its order on the board.
    QCoro::Task<void> printInvoice(std::optional<Invoice> invoice);
    // The next PDF is made afresh (the invoice was edited).
    void forgetPdf();
    // The printer controller's paper width, 80 mm when none is registered.
    static double currentPaperWidthMm();

private:
    const InvoiceFormState &_form;
    // The cached invoice PDF: its bytes, the paper width and the invoice it was made for.
    std::optional<QByteArray> _pdfBytes;
    std::optional<double> _pdfPaperWidthMm;
    std::optional<QString> _pdfInvoiceId;
};
