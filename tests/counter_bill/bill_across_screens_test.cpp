// One bill of the shared table rung at the counter and read back wherever it is shown or printed: the
// counter's summary, the order details, the board row, the invoice preview, the receipt's bytes and the PDF
// give the same labels and amounts, and the rows add up to the total under them.

#include "bill_views_fixture.h"
#include "support/bill_money_cases.h"
#include "support/esc_pos_interpreter.h"
#include "support/pdf_reading.h"

#include "app_services/invoice_print_service.h"
#include "app_services/pdf/invoice_pdf_helper.h"
#include "core/models/money_text.h"
#include "features/admin/manual_bill/controller/counter_bill_dialog_names.h"
#include "features/admin/manual_bill/view/mobile/mobile_bill_summary_widget.h"
#include "features/admin/orders/controller/order_details_data.h"
#include "features/admin/orders/controller/provisional_board_order.h"
#include "features/admin/orders/view/desktop/order_row_format.h"

#include <algorithm>

namespace
{

// 3 × 99.99, a 2.5 % cess, 7.5 % off the item total and a ₹50 reward: 299.97 + 7.50 − 22.50 − 50.00 = 234.97.
const QStringList kSummary{"cess(2.5%)=7.50", "discount=-22.50", "grandtotal=234.97", "loyaltyreward=-50.00",
                           "subtotal=299.97"};
const QString kLine = QStringLiteral("chefspecial=299.97");

// A row reduced to what every surface must agree on: the label in lower case without blanks or its colon,
// and the amount's value to the paisa ("Rs.50", "- ₹50.00" and "-50.00" are all -50.00 after a minus).
QString agreed(QString label, QString amount)
{
    label = label.toLower().remove(u' ');
    if (label.endsWith(u':'))
        label.chop(1);
    amount.remove(QStringLiteral("₹")).remove(QStringLiteral("Rs.")).remove(u' ');
    bool ok = false;
    const double value = amount.toDouble(&ok);
    return label + u'=' + (ok ? MoneyText::twoDecimals(value) : amount);
}

QStringList sorted(QStringList rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

const MoneyCase &theBill()
{
    const auto &cases = moneyCases();
    return *std::find_if(cases.begin(), cases.end(), [](const MoneyCase &c) {
        return QByteArray(c.name) == "PaiseRateRewardAndPercentageDiscount";
    });
}

// The rows of a receipt, each as its column texts joined by "|".
QStringList joinedColumns(const QList<QStringList> &rows)
{
    QStringList joined;
    for (const QStringList &row : rows)
        joined << row.join(u'|');
    return joined;
}

// A receipt's summary rows (a label and an amount in rupees, the round-off left out) and its item rows.
struct ReadBack {
    QStringList summary;
    QStringList lines;
};

ReadBack receiptRows(const QStringList &rows)
{
    ReadBack read;
    for (const QString &row : rows) {
        const QStringList columns = row.split(u'|');
        if (columns.size() == 2 && columns[1].contains(QStringLiteral("Rs.")) &&
            !columns[0].startsWith(QStringLiteral("Round Off")))
            read.summary << agreed(columns[0], columns[1]);
        if (columns.size() == 4 && columns[0].startsWith(QStringLiteral("Chef")))
            read.lines << agreed(columns[0], columns[3]);
    }
    return read;
}

class BillAcrossScreens : public BillViewsFixture
{
protected:
    void SetUp() override
    {
        BillViewsFixture::SetUp();
        CounterBillActions actions;
        actions.isWideWindow = [] { return true; };
        ManualBillController::setActions(actions);
        Navigation::registerDialog(CounterBillDialogNames::invoicePreview,
                                   [this](CreateInvoicesResponse created) { shown << created; });
    }

    // The case's bill rung up as a cashier does: the dish three times, the charge, the discount, the reward.
    ManualBillController &ring(const MoneyCase &c)
    {
        ManualBillController &b = registerBill();
        b.setSelectedTable(table("t-1", "T1"));
        const MenuItem chefSpecial = dish("c1", "Chef Special", {variant("full", c.lines.at(0).price)});
        for (int unit = 0; unit < c.lines.at(0).quantity; ++unit)
            b.addItem(chefSpecial, chefSpecial.variants.at(0));
        for (const payment_settings::Charge &charge : c.charges)
            b.addCustomCharge(charge);
        b.setDiscountType(QString::fromUtf8(c.discountType));
        b.discountController.setText(QString::number(c.discount));
        LoyaltyReward reward;
        reward.rewardId = QStringLiteral("r1");
        reward.rewardType = QStringLiteral("amount");
        reward.value = c.reward;
        b.togglePosReward(reward);
        return b;
    }

    QStringList counterSummary() const
    {
        QStringList rows;
        for (const char *name : {"subTotalLine", "discountLine", "loyaltyLine", "chargeLine"})
            for (const QWidget *line : window->findChildren<QWidget *>(QString::fromUtf8(name)))
                rows << agreed(line->findChild<QLabel *>(QStringLiteral("lineLabel"))->text(),
                               line->findChild<QLabel *>(QStringLiteral("lineValue"))->text());
        return rows << agreed(QStringLiteral("Grand Total"),
                              find<QLabel>(QStringLiteral("billTotal"))->text());
    }

    QList<CreateInvoicesResponse> shown;
};

TEST_F(BillAcrossScreens, EverySurfaceReadsTheSameLabelsAndAmounts)
{
    ManualBillController &b = ring(theBill());
    host({new MobileBillSummaryWidget(b.bill(), b.commands())}, 400);
    EXPECT_EQ(sorted(counterSummary()), kSummary) << "the counter";

    await(b.onViewInvoice());
    ASSERT_EQ(shown.size(), 1);
    const create_invoice_response::Invoice invoice = *shown.at(0).invoice;

    // The board lists the bill from its provisional order and the request kept in the outbox.
    const QList<Json> orders = await(db.getProvisionalOrders());
    const QList<Json> outbox = await(db.getPendingOutbox());
    ASSERT_EQ(orders.size(), 1);
    ASSERT_EQ(outbox.size(), 1);
    const std::optional<ProvisionalBoardOrder> provisional =
        provisionalBoardOrder(orders.at(0), outbox.at(0).at("payload"));
    ASSERT_TRUE(provisional);
    const std::optional<AdminOrder> row = provisional->withTable({table("t-1", "T1")});
    EXPECT_EQ(agreed(QStringLiteral("Grand Total"), OrderRowFormat::of(*row).total), "grandtotal=234.97")
        << "the board row";

    // The order details with the bill's invoice loaded.
    const OrderDetailsData details = OrderDetailsData::of(row, invoice, row->items, std::nullopt);
    QStringList detailRows;
    for (const OrderDetailsChargeRow &charge : details.charges)
        detailRows << agreed(charge.label, charge.amount);
    EXPECT_EQ(sorted(detailRows), kSummary) << "the order details";
    ASSERT_EQ(details.lines.size(), 1);
    EXPECT_EQ(agreed(details.lines.at(0).name, details.lines.at(0).amountText()), kLine);
    EXPECT_EQ(agreed(QStringLiteral("Grand Total"), details.paymentAmount), "grandtotal=234.97");

    // The invoice preview draws the receipt's rows; the printer gets them as bytes.
    QList<QStringList> previewRows;
    for (const ReceiptLine &line : InvoicePrintService::previewInvoice(invoice, 80).lines)
        if (const auto *printedRow = std::get_if<ReceiptRowLine>(&line)) {
            QStringList texts;
            for (const PosColumn &column : printedRow->columns)
                texts << column.text;
            previewRows << texts;
        }
    const ReadBack preview = receiptRows(joinedColumns(previewRows));
    EXPECT_EQ(sorted(preview.summary), kSummary) << "the invoice preview";
    EXPECT_EQ(preview.lines, QStringList{kLine});

    const Interpretation printed = interpretEscPos(InvoicePrintService::_buildEscPosInvoice(invoice, 80));
    EXPECT_TRUE(printed.errors.isEmpty()) << printed.errors.join(u'\n').toStdString();
    QList<QStringList> printedRows;
    for (const PrintedLine &line : printed.lines) {
        QStringList texts;
        for (const PrintedSegment &segment : line.segments)
            texts << QString::fromLatin1(segment.text).trimmed();
        printedRows << texts;
    }
    const ReadBack receipt = receiptRows(joinedColumns(printedRows));
    EXPECT_EQ(sorted(receipt.summary), kSummary) << "the receipt's bytes";
    EXPECT_EQ(receipt.lines, QStringList{kLine});

    // The PDF: its charge rows end at the grand total; its item row ends with the line total.
    QStringList pdfRows;
    QStringList pdfLines;
    bool inCharges = false;
    for (const QString &text : pdfText(InvoicePdfHelper::renderPdf(invoice, 80, {})).split(u'\n')) {
        const QString line = text.simplified();
        inCharges = inCharges || line.startsWith(QStringLiteral("Sub Total:"));
        if (inCharges && line.contains(u':')) {
            const qsizetype colon = line.lastIndexOf(u':');
            pdfRows << agreed(line.left(colon), line.mid(colon + 1));
        } else if (line.startsWith(QStringLiteral("Chef Special "))) {
            pdfLines << agreed(QStringLiteral("Chef Special"), line.section(u' ', -1));
            EXPECT_EQ(line, QStringLiteral("Chef Special 3 99.99 299.97"));
        }
        if (line.startsWith(QStringLiteral("Grand Total")))
            break;
    }
    EXPECT_EQ(sorted(pdfRows), kSummary) << "the PDF";
    EXPECT_EQ(pdfLines, QStringList{kLine});
}

} // namespace
