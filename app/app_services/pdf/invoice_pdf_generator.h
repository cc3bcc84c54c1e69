#pragma once
// The guest's receipt as a PDF: one page 226.4 points wide (an 80 mm roll; the page box rounds it to 226)
// with 5-point margins, as tall as its content, with real text. Header, invoice and customer row, items
// table, charges and footer, top to bottom (the texts of CustomerReceiptTexts).
//
// The logo and the GST number are the invoice's own restaurant's: the logo from its `logoUrl`, fetched
// without the bearer token, with a time-out and a size cap; the GST number as the caller found it for that
// restaurant. Without either the receipt shows the initial disc or no GST line; nothing of the signed-in
// restaurant or of the device's caches is used.
//
//   PrintablePdf pdf = co_await InvoicePdfGenerator::generate(data, gstNumber);

#include "app_services/pdf/pdf_row_layout.h"
#include "core/models/response_model/invoice/user_invoice_details_response.h"

#include <QImage>
#include <optional>
#include <qcorotask.h>

class InvoicePdfGenerator
{
public:
    using Data = user_invoice_details_response::Data;

    static constexpr double kPageWidth = 226.4;
    static constexpr double kMargin = 5;

    static QCoro::Task<PrintablePdf> generate(Data data, std::optional<QString> gstNumber);
    // The page without any download: `logo` the picture to show, none for the initial disc.
    static PdfRowLayout layout(const Data &data, const std::optional<QString> &gstNumber,
                               const std::optional<QImage> &logo);

private:
    static void buildInvoiceHeader(PdfRowLayout &page, const Data &data,
                                   const std::optional<QString> &gstNumber,
                                   const std::optional<QImage> &logo);
    static void buildInvoiceMetaRow(PdfRowLayout &page, const Data &data);
    static void buildInvoiceItemsTable(PdfRowLayout &page, const Data &data);
    static void buildInvoiceChargesSection(PdfRowLayout &page, const Data &data);
    static void buildInvoiceFooter(PdfRowLayout &page, const Data &data);
};
