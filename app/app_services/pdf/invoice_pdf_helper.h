#pragma once
// The PDF invoice: real text (searchable, Devanagari included) on a roll page of the receipt's height for
// paper narrower than 200 mm, on A4 pages from 200 mm. A long invoice continues on further A4 pages with the
// items header repeated. The page stacks PdfHeader, PdfInvoiceInfo, PdfItemsTable, PdfChargesSection and
// PdfFooter.
//
//   PrintablePdf pdf = co_await InvoicePdfHelper::generatePdf(invoice, 80);

#include "app_services/pdf/pdf_row_layout.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"

#include <QByteArray>
#include <QImage>
#include <optional>
#include <qcorotask.h>

class PdfHeader;

class InvoicePdfHelper
{
public:
    using Invoice = create_invoice_response::Invoice;

    // Fetches the restaurant logo (without the bearer token, 4 s), looks the GST number up where the
    // restaurant's payment settings hold none (see InvoiceGstNumber) and lays out the invoice: the PDF bytes
    // and the same pages for a printer.
    static QCoro::Task<PrintablePdf> generatePdf(Invoice invoice, double paperWidthMm);
    // The same without any download or look-up: the header as the restaurant source gives it, `logo` the
    // picture to show, none for the fallback mark.
    static QByteArray renderPdf(const Invoice &invoice, double paperWidthMm,
                                const std::optional<QImage> &logo);
    // The invoice's layout, which renders the PDF or paints its pages on a printer.
    static PdfRowLayout invoiceLayout(const Invoice &invoice, double paperWidthMm,
                                      const std::optional<QImage> &logo);
    static QCoro::Task<PrintablePdf> generateTestReceiptPdf(double paperWidthMm);
    // Grey-scales and thresholds the picture to pure black on white, as PNG bytes.
    static QByteArray toBlackAndWhitePng(const QImage &image);

private:
    static PdfRowLayout composeLayout(const Invoice &invoice, double paperWidthMm, const PdfHeader &header);
};
