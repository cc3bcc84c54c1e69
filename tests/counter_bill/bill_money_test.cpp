// The shared bill table through the counter bill: its grand total, its whole-rupee amount and the charge
// lines of its summary.

#include "counter_bill_fixture.h"
#include "support/bill_money_cases.h"

#include "features/admin/manual_bill/widgets/bill_summary_text.h"

namespace
{

// Enters each row of the shared money table into a counter bill through the controller's own
// methods and fields, then compares the totals and the labels of the charge lines.
class CounterBillMoney : public CounterBillFixture, public testing::WithParamInterface<MoneyCase>
{
};

TEST_P(CounterBillMoney, TotalAndChargeLines)
{
    const MoneyCase &c = GetParam();
    ManualBillController &b = registerBill();
    int dishNumber = 0;
    // Every line gets a dish id of its own, d1, d2 and so on, because two lines with the same dish
    // and label would merge into one. The units are added one by one, so a quantity of 3 is three
    // presses on the same line.
    for (const MoneyLine &line : c.lines) {
        const QByteArray id = "d" + QByteArray::number(++dishNumber);
        const MenuItem item = dish(id.constData(), id.constData(), {variant("full", line.price)});
        for (int unit = 0; unit < line.quantity; ++unit)
            b.addItem(item);
    }
    for (const payment_settings::Charge &charge : c.charges)
        b.addCustomCharge(charge);
    b.setDiscountType(QString::fromUtf8(c.discountType));
    b.discountController.setText(QString::number(c.discount));
    b.setExtraChargeEnabled(c.tableCharge > 0);
    b.extraChargeAmountController.setText(QString::number(c.tableCharge));
    // The reward is built here and toggled directly, so no loyalty lookup is needed.
    if (c.reward > 0) {
        LoyaltyReward reward;
        reward.rewardId = QStringLiteral("r1");
        reward.rewardType = QStringLiteral("amount");
        reward.value = c.reward;
        b.togglePosReward(reward);
    }

    EXPECT_DOUBLE_EQ(b.grandTotal(), c.counterTotal);
    // Rows without a whole-rupee amount skip this check; the grand total is checked for every row.
    if (c.counterAmount) {
        EXPECT_EQ(b.totalAmount(), *c.counterAmount);
    }
    QStringList labels;
    // The labels are worked out from the item total, before discount and charges.
    for (const BillSummaryText::ChargeLine &line :
         BillSummaryText::chargeLines(b.billCharges(), b.itemTotal()))
        labels << line.label;
    EXPECT_EQ(labels, c.labels);
}

INSTANTIATE_TEST_SUITE_P(Counter, CounterBillMoney, testing::ValuesIn(moneyCases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
