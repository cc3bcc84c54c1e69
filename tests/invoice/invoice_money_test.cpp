// The shared bill table through the invoice form: the restaurant's charges, the typed table charge and
// discount and the order's applied reward give the grand total the form shows.

#include "invoice_form_fixture.h"
#include "support/bill_money_cases.h"

namespace
{

class InvoiceFormMoney : public InvoiceFormFixture, public testing::WithParamInterface<MoneyCase>
{
};

TEST_P(InvoiceFormMoney, GrandTotal)
{
    const MoneyCase &c = GetParam();
    setCharges(c.charges);
    AdminInvoiceController &f = openForm(R"({"items":[]})");
    for (const MoneyLine &line : c.lines)
        f.addItem(QStringLiteral("Dish"), QString(), line.price, {.quantity = line.quantity});
    f.tableChargeController.setText(QString::number(c.tableCharge));
    f.discountController.setText(QString::number(c.discount));
    f.setDiscountType(QString::fromUtf8(c.discountType));
    if (c.reward > 0)
        applyReward(f, c.reward);

    EXPECT_DOUBLE_EQ(f.grandTotal(), c.invoiceTotal);
}

INSTANTIATE_TEST_SUITE_P(Invoice, InvoiceFormMoney, testing::ValuesIn(moneyCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// A typed amount is read as the counter reads it: what is not a number of 0 or more counts 0.
TEST_F(InvoiceFormFixture, TypedAmountsBelowZeroOrNotNumbersCountZero)
{
    for (const char *typed : {"-3", "abc", "-inf"}) {
        SCOPED_TRACE(typed);
        AdminInvoiceController &f = openForm(R"({"items":[]})");
        f.addItem(QStringLiteral("Dish"), QString(), 100);
        f.addItem(QStringLiteral("Tea"), QString(), 20);
        f.tableChargeController.setText(QString::fromUtf8(typed));
        f.discountController.setText(QString::fromUtf8(typed));
        f.itemPriceControllers[1]->setText(QString::fromUtf8(typed));
        f.updateItemTotal(1);
        EXPECT_DOUBLE_EQ(f.grandTotal(), 100);
    }
}

} // namespace
