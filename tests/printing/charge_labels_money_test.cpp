// The shared bill table through the printed invoices: the charge rows of the thermal receipt and of the
// PDF invoice, each with the label its page gives an applied charge, and the rounded grand total of each.

#include "receipt_fixtures.h"
#include "support/bill_money_cases.h"
#include "support/pdf_reading.h"

#include "app_services/invoice_print_service.h"
#include "app_services/pdf/invoice_pdf_helper.h"
#include "localization/app_translations.h"
#include "platform/translator.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

Invoice invoiceOf(const MoneyCase &c)
{
    Invoice invoice = walkInInvoice();
    invoice.charges->subTotal = itemTotalOf(c);
    invoice.charges->appliedCharges = appliedChargesOf(c);
    invoice.charges->grandTotal = c.invoiceTotal;
    return invoice;
}

// The receipt's rows, each as its column texts joined by "|".
QStringList receiptRows(const Invoice &invoice)
{
    QStringList rows;
    for (const ReceiptLine &line : InvoicePrintService::previewInvoice(invoice, 80).lines) {
        const auto *row = std::get_if<ReceiptRowLine>(&line);
        if (!row || row->columns.isEmpty())
            continue;
        QStringList texts;
        for (const PosColumn &column : row->columns)
            texts << column.text;
        rows << texts.join(u'|');
    }
    return rows;
}

// The first column of the rows between the sub-total and the grand total.
QStringList receiptChargeLabels(const QStringList &rows)
{
    QStringList labels;
    bool inCharges = false;
    for (const QString &row : rows) {
        const QString label = row.section(u'|', 0, 0);
        if (label == u"GRAND TOTAL:")
            break;
        if (inCharges)
            labels << label;
        inCharges = inCharges || label == u"Sub Total:";
    }
    return labels;
}

// The rows from the grand total on: the total and its round-off.
QStringList receiptTotalRows(const QStringList &rows)
{
    const auto grand = std::find_if(rows.begin(), rows.end(),
                                    [](const QString &row) { return row.startsWith(u"GRAND TOTAL:|"); });
    return QStringList(grand, rows.end());
}

// The page's lines between the sub-total and the grand total, each up to its colon, and the grand total.
struct PdfTotals {
    QStringList chargeLabels;
    QString grandTotal;
};

PdfTotals pdfTotals(const Invoice &invoice)
{
    PdfTotals totals;
    bool inCharges = false;
    for (const QString &text : pdfText(InvoicePdfHelper::renderPdf(invoice, 80, {})).split(u'\n')) {
        const QString line = text.trimmed();
        if (line.startsWith(u"Grand Total")) {
            totals.grandTotal = line;
            break;
        }
        if (inCharges && line.contains(u':'))
            totals.chargeLabels << line.left(line.lastIndexOf(u':') + 1);
        inCharges = inCharges || line.startsWith(u"Sub Total:");
    }
    return totals;
}

// The PDF's grand total, which ends its charge rows, is read in English.
class PrintedChargeLabels : public testing::TestWithParam<MoneyCase>
{
protected:
    void SetUp() override { Translator::instance().setTable(AppTranslations::keys()); }
    void TearDown() override { Translator::instance().setTable({}); }
};

TEST_P(PrintedChargeLabels, ReceiptAndPdf)
{
    const MoneyCase &c = GetParam();
    const Invoice invoice = invoiceOf(c);
    const QStringList rows = receiptRows(invoice);
    const PdfTotals pdf = pdfTotals(invoice);
    EXPECT_EQ(receiptChargeLabels(rows), c.receiptLabels);
    QStringList pdfLabels;
    for (const QString &label : c.labels)
        pdfLabels << label + u':';
    EXPECT_EQ(pdf.chargeLabels, pdfLabels);
    if (!c.receiptTotalRows.isEmpty()) {
        EXPECT_EQ(receiptTotalRows(rows), c.receiptTotalRows);
    }
    if (!c.pdfGrandTotal.isEmpty()) {
        EXPECT_EQ(pdf.grandTotal, c.pdfGrandTotal);
    }
}

INSTANTIATE_TEST_SUITE_P(Printed, PrintedChargeLabels, testing::ValuesIn(moneyCases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
