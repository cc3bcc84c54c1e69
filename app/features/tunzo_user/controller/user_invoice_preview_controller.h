#pragma once
// The actions of the invoice preview: print, share and download the guest's PDF receipt. Each first makes
// the PDF under the "Generating Pdf" busy indicator; a failure shows "Failed To Generate Pdf" with its cause
// and stops there. The file is "Invoice_" + the identifier in upper case + ".pdf" ("Receipt" without one),
// reduced to one safe file name. "Invoice Downloaded" shows on a desktop-wide window only when a file was
// written, never after a cancelled save.
//
// The preview route registers one for the response it is opened with while the page is shown.

#include "core/models/response_model/invoice/user_invoice_details_response.h"
#include "platform/pdf_print_dialog.h"

#include <QObject>
#include <functional>
#include <optional>
#include <qcorotask.h>

class UserInvoicePreviewController : public QObject
{
    Q_OBJECT
public:
    using Data = user_invoice_details_response::Data;
    using GeneratePdf = std::function<QCoro::Task<PrintablePdf>(Data data, std::optional<QString> gstNumber)>;
    struct Options {
        GeneratePdf generatePdf; // InvoicePdfGenerator::generate when none
    };

    explicit UserInvoicePreviewController(UserInvoiceDetailsResponse response, QObject *parent = nullptr);
    UserInvoicePreviewController(UserInvoiceDetailsResponse response, Options options,
                                 QObject *parent = nullptr);

    const UserInvoiceDetailsResponse &response() const { return _response; }
    QString fileName() const;
    // The GST number of the invoice's own restaurant, as far as the guest's table information knows it.
    std::optional<QString> gstNumber() const;

    QCoro::Task<void> onPrint();
    QCoro::Task<void> onShare();
    QCoro::Task<void> onDownload();

    // The PDF under the busy indicator; none without data or when making it failed (already reported).
    QCoro::Task<std::optional<PrintablePdf>> _generatePdfWithLoading();

private:
    // Shares the PDF under its file name: the path written, none when nothing was.
    QCoro::Task<std::optional<QString>> sharePdf();

    UserInvoiceDetailsResponse _response;
    GeneratePdf _generatePdf;
};
