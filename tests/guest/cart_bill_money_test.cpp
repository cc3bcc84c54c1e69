// The shared bill table through the guest's bill summary: its rows after the item total and the amount to
// pay, as a figure and as the summary shows it. The guest has no discount to type.

#include "support/bill_money_cases.h"

#include "features/tunzo_user/controller/cart_bill_summary.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "localization/app_translations.h"
#include "platform/translator.h"

#include <gtest/gtest.h>

namespace
{

class GuestBillMoney : public testing::TestWithParam<MoneyCase>
{
protected:
    void SetUp() override { Translator::instance().setTable(AppTranslations::keys()); }
    void TearDown() override { Translator::instance().setTable({}); }
};

TEST_P(GuestBillMoney, RowsAndAmountToPay)
{
    const MoneyCase &c = GetParam();
    QList<CartMenuItem> lines;
    for (const MoneyLine &line : c.lines)
        lines.append({.name = QStringLiteral("Dish"), .quantity = line.quantity, .price = line.price});

    const CartBill bill = CartBill::compute(lines, c.charges, c.tableCharge, c.reward);

    EXPECT_DOUBLE_EQ(bill.toPay, c.guestTotal);
    if (!c.guestToPay.isEmpty()) {
        EXPECT_EQ(rupeeText(bill.toPay, 1), c.guestToPay);
    }
    QStringList labels;
    for (const CartChargeRow &row : bill.rows)
        labels << row.label;
    EXPECT_EQ(labels, c.guestLabels);
}

INSTANTIATE_TEST_SUITE_P(Guest, GuestBillMoney, testing::ValuesIn(moneyCases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
