// The shared bill table through the printed invoices: the charge rows of the thermal receipt and of the
// PDF invoice, each with the label its page gives an applied charge.

#include "receipt_fixtures.h"
#include "support/bill_money_cases.h"
#include "support/pdf_reading.h"

#include "app_services/invoice_print_service.h"
#include "app_services/pdf/invoice_pdf_helper.h"
#include "localization/app_translations.h"
#include "platform/translator.h"

#include <gtest/gtest.h>

namespace
{

Invoice invoiceOf(const MoneyCase &c)
{
    Invoice invoice = walkInInvoice();
    invoice.charges->subTotal = itemTotalOf(c);
    invoice.charges->appliedCharges = appliedChargesOf(c);
    return invoice;
}

// The labels of the rows between the sub-total and the grand total.
QStringList receiptChargeLabels(const Invoice &invoice)
{
    QStringList labels;
    bool inCharges = false;
    for (const ReceiptLine &line : InvoicePrintService::previewInvoice(invoice, 80).lines) {
        const auto *row = std::get_if<ReceiptRowLine>(&line);
        if (!row || row->columns.isEmpty())
            continue;
        const QString label = row->columns.first().text;
        if (label == u"GRAND TOTAL:")
            break;
        if (inCharges)
            labels << label;
        inCharges = inCharges || label == u"Sub Total:";
    }
    return labels;
}

// The labels of the page's lines between the sub-total and the grand total: each up to its colon.
QStringList pdfChargeLabels(const Invoice &invoice)
{
    QStringList labels;
    bool inCharges = false;
    for (const QString &text : pdfText(InvoicePdfHelper::renderPdf(invoice, 80, {})).split(u'\n')) {
        const QString line = text.trimmed();
        if (line.startsWith(u"Grand Total"))
            break;
        if (inCharges && line.contains(u':'))
            labels << line.left(line.lastIndexOf(u':') + 1);
        inCharges = inCharges || line.startsWith(u"Sub Total:");
    }
    return labels;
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
    const Invoice invoice = invoiceOf(GetParam());
    EXPECT_EQ(receiptChargeLabels(invoice), GetParam().receiptLabels);
    EXPECT_EQ(pdfChargeLabels(invoice), GetParam().pdfLabels);
}

INSTANTIATE_TEST_SUITE_P(Printed, PrintedChargeLabels, testing::ValuesIn(moneyCases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
