// The bill's totals from its cart, charges, extra charge, discount and loyalty reward.

#include "counter_bill_fixture.h"

#include "session/session_state.h"

namespace
{

// One row gives the inputs of a bill and the four amounts expected from it. The grand total is
// items + tax + extra charge - discount - loyalty; in the first row 1000 + 70 + 50 - 100 = 1020.
struct TotalsCase {
    const char *name;
    double itemTotal; // one line of quantity 1 at this price
    // A charge counts only when its flag is true; an unset flag works like false. The type must be
    // exactly "percentage" to be taken as a share of the item total: "Percentage" with value 10
    // adds a flat 10.
    QList<payment_settings::Charge> charges;
    const char *extraAmount; // nullptr: the extra charge is off (its field then holds "75")
    const char *discountType;
    // Raw text as typed into the field. Empty, unreadable or negative text such as "abc" or "-50"
    // counts as 0.
    const char *discountText;
    std::optional<LoyaltyReward> reward;
    // The sum of the bill's charges, flat ones included. The extra charge is not part of it: 5% of
    // 1000 plus 20 gives 70, and the extra 50 is added separately.
    double tax;
    // The amount really deducted, after rounding and limiting. A percentage is taken of the items
    // alone, so 10% of 1000 is 100 although charges are added.
    double discount;
    double loyalty;
    double grand;
};

// Without maxDiscount the reward has no cap. With it, 10% of 2000 would be 200 but stops at 150.
LoyaltyReward reward(const char *type, double value, std::optional<double> maxDiscount = std::nullopt)
{
    LoyaltyReward r;
    r.rewardId = QStringLiteral("r1");
    r.rewardType = QString::fromUtf8(type);
    r.value = value;
    r.maxDiscount = maxDiscount;
    return r;
}

// The TEST_F tests at the end share this class but run without a parameter, so they must not call
// GetParam().
class BillTotals : public CounterBillFixture, public testing::WithParamInterface<TotalsCase>
{
};

TEST_P(BillTotals, FollowTheBill)
{
    const TotalsCase &c = GetParam();
    ManualBillController &b = registerBill();
    b.addItem(dish("d1", "Thali", {variant("full", c.itemTotal)}));
    for (const auto &ch : c.charges)
        b.addCustomCharge(ch);
    // The field is filled even when the extra charge is off. A total that forgot to check the
    // switch would then come out 75 too high.
    b.extraChargeAmountController.setText(QString::fromUtf8(c.extraAmount ? c.extraAmount : "75"));
    b.setExtraChargeEnabled(c.extraAmount != nullptr);
    b.setDiscountType(QString::fromUtf8(c.discountType));
    b.discountController.setText(QString::fromUtf8(c.discountText));
    if (c.reward)
        b.togglePosReward(*c.reward);

    // Amounts such as 570.3575 have no exact binary form, so the comparison allows the tiny error
    // of double arithmetic.
    EXPECT_DOUBLE_EQ(b.itemTotal(), c.itemTotal);
    EXPECT_DOUBLE_EQ(b.taxTotal(), c.tax);
    EXPECT_DOUBLE_EQ(b.calculatedDiscount(), c.discount);
    EXPECT_DOUBLE_EQ(b.loyaltyDiscount(), c.loyalty);
    EXPECT_DOUBLE_EQ(b.grandTotal(), c.grand);
}

// Gives 50 + 20 = 70 on items of 1000 and 15 + 20 = 35 on items of 300.
const QList<payment_settings::Charge> fivePercentAndTwenty{charge("GST", "percentage", 5, true),
                                                           charge("Packing", "amount", 20, true)};

// The discount is rounded to two decimals with a half going up, 63.37275 to 63.37 and 20.125 to
// 20.13, while the item total keeps its decimals: 633.7275 - 63.37 = 570.3575. A discount may take
// the charges as well as the items: 1000 typed on 300 + 35 deducts 335. A reward goes first, so 80
// typed on 100 with a reward of 50 deducts 50, while 30 typed on 100 + 10 fits and leaves 30.
INSTANTIATE_TEST_SUITE_P(
    Counter, BillTotals,
    testing::Values(
        TotalsCase{"ChargesExtraAndPercentDiscount",
                   1000,
                   fivePercentAndTwenty,
                   "50",
                   "percentage",
                   "10",
                   {},
                   70,
                   100,
                   0,
                   1020},
        TotalsCase{"FlatDiscount", 500, {}, nullptr, "amount", "120.5", {}, 0, 120.5, 0, 379.5},
        TotalsCase{"PercentDiscountIsTakenToThePaisa",
                   633.7275,
                   {},
                   nullptr,
                   "percentage",
                   "10",
                   {},
                   0,
                   63.37,
                   0,
                   570.3575},
        TotalsCase{
            "FlatDiscountIsTakenToThePaisa", 500, {}, nullptr, "amount", "20.125", {}, 0, 20.13, 0, 479.87},
        TotalsCase{"ExtraChargeOffIgnoresItsAmount", 500, {}, nullptr, "amount", "", {}, 0, 0, 0, 500},
        TotalsCase{"UnparsableOrNegativeTextsCountAsZero", 500, {}, "-40", "amount", "abc", {}, 0, 0, 0, 500},
        TotalsCase{"NegativeDiscountCountsAsZero", 500, {}, nullptr, "amount", "-50", {}, 0, 0, 0, 500},
        TotalsCase{"InactiveOrUnflaggedChargesAddNothing",
                   200,
                   {charge("Off", "percentage", 10, false), charge("Unflagged", "amount", 30, std::nullopt)},
                   nullptr,
                   "amount",
                   "",
                   {},
                   0,
                   0,
                   0,
                   200},
        TotalsCase{"CapitalPercentageIsAFixedAmount",
                   200,
                   {charge("Service", "Percentage", 10, true)},
                   nullptr,
                   "amount",
                   "",
                   {},
                   10,
                   0,
                   0,
                   210},
        TotalsCase{"PercentageWithoutValueAddsZero",
                   200,
                   {charge("Service", "percentage", std::nullopt, true)},
                   nullptr,
                   "amount",
                   "",
                   {},
                   0,
                   0,
                   0,
                   200},
        TotalsCase{"DiscountAboveTheBillStopsAtZero",
                   300,
                   fivePercentAndTwenty,
                   nullptr,
                   "amount",
                   "1000",
                   {},
                   35,
                   335,
                   0,
                   0},
        TotalsCase{"AmountReward", 400, {}, nullptr, "amount", "", reward("amount", 50), 0, 0, 50, 350},
        TotalsCase{"CappedPercentageReward",
                   2000,
                   {},
                   nullptr,
                   "amount",
                   "",
                   reward("percentage", 10, 150),
                   0,
                   0,
                   150,
                   1850},
        TotalsCase{"FreeItemRewardTakesNothing",
                   400,
                   {},
                   nullptr,
                   "amount",
                   "",
                   reward("free_item", 1),
                   0,
                   0,
                   0,
                   400},
        TotalsCase{"DiscountTakesOnlyWhatTheRewardLeaves",
                   100,
                   {},
                   nullptr,
                   "amount",
                   "80",
                   reward("amount", 50),
                   0,
                   50,
                   50,
                   0},
        TotalsCase{"DiscountBelowWhatTheRewardLeavesStaysAsTyped",
                   100,
                   {charge("GST", "percentage", 10, true)},
                   nullptr,
                   "amount",
                   "30",
                   reward("amount", 50),
                   10,
                   30,
                   50,
                   30}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BillTotals, TotalAmountIsTheGrandTotalCutToRupeesAndTheExtraChargeHasADefaultName)
{
    ManualBillController &b = registerBill();
    b.addItem(dish("d1", "Thali", {variant("full", 199.99)}));
    // The paise are cut off, not rounded, so 199.99 gives 199 and not 200.
    EXPECT_EQ(b.totalAmount(), 199);
    // The name is trimmed before use, so spaces alone count as no name and give the default.
    b.extraChargeNameController.setText(QStringLiteral("   "));
    EXPECT_EQ(b.extraChargeName(), QStringLiteral("Extra Charge"));
    b.extraChargeNameController.setText(QStringLiteral(" Delivery "));
    EXPECT_EQ(b.extraChargeName(), QStringLiteral("Delivery"));
}

TEST_F(BillTotals, SavedChargesReturnOnlyWhileTheCartIsEmpty)
{
    payment_settings::PaymentSettings saved;
    saved.charges = {charge("GST", "percentage", 5, true)};
    SessionState::instance().setCurrentPaymentSettings(saved);
    ManualBillController &b = registerBill();
    // Loads the saved GST charge into the bill. The Tip added next exists in this bill alone,
    // which makes it the sign of whether the saved list has been applied again.
    b.resetChargesToDefault();
    b.addCustomCharge(charge("Tip", "amount", 10, true));

    b.addItem(dish("d1", "Thali", {variant("full", 100)}));
    // With a dish in the cart this call must change nothing, so both GST and Tip remain.
    b.applySavedCharges();
    EXPECT_EQ(b.billCharges().size(), 2) << "a bill in progress keeps its charges";

    // Emptying the cart lifts that block: the same call now replaces the list, and Tip is gone.
    b.setCartItems({});
    b.applySavedCharges();
    EXPECT_EQ(b.billCharges(), saved.charges);
    // The bill must work on its own copy of the charges. If it shared the session's list, the 18%
    // set here would replace the saved 5% and carry over into later bills.
    b.updateCharge(0, charge("GST", "percentage", 18, true));
    EXPECT_EQ(SessionState::instance().currentPaymentSettings()->charges, saved.charges)
        << "the bill's edits never reach the saved settings";
}

} // namespace
