// Cart lines: one line per dish and variant label, remembered variants, custom lines.

#include "counter_bill_fixture.h"
#include "english_texts.h"

#include "core/models/response_model/menu/billable_price.h"

#include <limits>

namespace
{

using Lines = QList<std::tuple<QString, QString, int>>; // identifier, variant label ("-" for none), quantity

// Flattens the cart into tuples in cart order, so one EXPECT_EQ checks the lines, their order and
// their quantities together. A line without a variant and a line whose variant has no label both
// become "-". Prices are left out and are checked in tests of their own.
Lines linesOf(const ManualBillController &b)
{
    Lines out;
    for (const CartMenuItem &line : b.cartItems())
        out.append({line.id.value_or(QString()),
                    line.variant && line.variant->label ? *line.variant->label : QStringLiteral("-"),
                    line.quantity});
    return out;
}

// half and full must stay above paneer: namespace constants of one source file are initialised
// from top to bottom, and paneer copies both while it is built.
const MenuVariants half = variant("half", 140);
const MenuVariants full = variant("full", 240);
// The order of the variants matters: half comes first, so adding paneer without naming a variant
// gives half at 140 as long as no other variant is remembered.
const MenuItem paneer = dish("p1", "Paneer Tikka", {half, full});
const MenuItem water = dish("w1", "Water"); // no variants
// Has a label but no price set, so it tests the refusal of a variant that was named explicitly,
// where water tests a dish with no variants at all.
const MenuVariants unpriced = [] {
    MenuVariants v;
    v.label = QStringLiteral("large");
    return v;
}();

using Step = std::function<void(ManualBillController &)>;

// The steps run in order on one controller and expected is the whole cart afterwards, so an empty
// list means that no line may be left. Line order counts: half added before full must also come
// out before full.
struct CartCase {
    const char *name;
    QList<Step> steps;
    Lines expected;
};

// Serves both TEST_P and TEST_F. The TEST_F tests below run without a parameter, so they must not
// call GetParam(), which aborts the program when none is set.
class BillCart : public CounterBillFixture, public testing::WithParamInterface<CartCase>
{
};

TEST_P(BillCart, KeepsOneLinePerDishAndVariant)
{
    ManualBillController &b = registerBill();
    for (const Step &step : GetParam().steps)
        step(b);
    EXPECT_EQ(linesOf(b), GetParam().expected);
}

// In RememberedVariantIsAddedAndDecreased the cart goes half 1, then full 1 beside it, then full 2
// because full is now remembered; two decreases take full to 1 and then off the cart, leaving half
// 1. In DishWithoutAPriceIsRefused the last step names no variant and is still refused: the
// unpriced variant is remembered by then, and there is no fallback to half. In
// LabelledLineNeverMatchesAnUnlabelledOne the plain water is refused and the decrease leaves the
// bottle line at 1.
INSTANTIATE_TEST_SUITE_P(
    Counter, BillCart,
    testing::Values(
        CartCase{"SameVariantTwiceIsOneLine",
                 {[](auto &b) { b.addItem(paneer, half); }, [](auto &b) { b.addItem(paneer, half); }},
                 {{"p1", "half", 2}}},
        CartCase{"TwoVariantsAreTwoLines",
                 {[](auto &b) { b.addItem(paneer, half); }, [](auto &b) { b.addItem(paneer, full); }},
                 {{"p1", "half", 1}, {"p1", "full", 1}}},
        CartCase{"WithoutVariantTheFirstIsUsed", {[](auto &b) { b.addItem(paneer); }}, {{"p1", "half", 1}}},
        CartCase{"DishWithoutAPriceIsRefused",
                 {[](auto &b) { b.addItem(water); }, [](auto &b) { b.addItem(water); },
                  [](auto &b) { b.addItem(paneer, unpriced); },
                  [](auto &b) { b.addOrIncrementVariant(paneer, unpriced); },
                  [](auto &b) { b.addItem(paneer); }},
                 {}},
        CartCase{"RememberedVariantIsAddedAndDecreased",
                 {[](auto &b) { b.addItem(paneer, half); },
                  [](auto &b) { b.addOrIncrementVariant(paneer, full); }, [](auto &b) { b.addItem(paneer); },
                  [](auto &b) { b.decreaseItem(paneer); }, [](auto &b) { b.decreaseItem(paneer); }},
                 {{"p1", "half", 1}}},
        CartCase{"SetActiveVariantLeavesTheCart", {[](auto &b) { b.setActiveVariant(paneer, full); }}, {}},
        CartCase{"DecreaseOfAnAbsentDishChangesNothing",
                 {[](auto &b) { b.addItem(water, variant("bottle", 20)); },
                  [](auto &b) { b.decreaseItem(paneer); }},
                 {{"w1", "bottle", 1}}},
        CartCase{"LabelledLineNeverMatchesAnUnlabelledOne",
                 {[](auto &b) { b.addItem(water, variant("bottle", 20)); }, [](auto &b) { b.addItem(water); },
                  [](auto &b) { b.decreaseItem(water); }},
                 {{"w1", "bottle", 1}}},
        CartCase{"LineButtonsChangeOnlyTheirLine",
                 {[](auto &b) { b.addItem(paneer, half); }, [](auto &b) { b.addItem(paneer, full); },
                  [](auto &b) { b.incrementCartItem(b.cartItems().at(1)); },
                  [](auto &b) { b.decrementCartItem(b.cartItems().at(0)); }},
                 {{"p1", "full", 2}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Name and picture come from the dish, the price from the chosen variant: full is added, so the
// line costs 240 and not the 140 of the first variant.
TEST_F(BillCart, LinesCarryTheDishPictureAndVariantPrice)
{
    ManualBillController &b = registerBill();
    b.addItem(paneer, full);
    const CartMenuItem &line = b.cartItems().at(0);
    EXPECT_EQ(line.name, QStringLiteral("Paneer Tikka"));
    EXPECT_EQ(line.imageUrls, QList<QString>{QStringLiteral("https://img.example/p1.png")});
    EXPECT_EQ(line.price, 240);
}

TEST_F(BillCart, ADishWithoutAPriceIsRefusedWithAMessage)
{
    EnglishTexts english;
    ManualBillController &b = registerBill();
    b.addItem(water);
    b.addItem(paneer, unpriced);
    EXPECT_TRUE(b.cartItems().isEmpty());
    // Two copies of the text, one for each refused add: a dish without variants and a named
    // variant without a price are reported alike, and the second message is not swallowed as a
    // repeat.
    EXPECT_EQ(
        feedback->messages,
        QStringList(
            2, QStringLiteral("This dish has no valid price, so it cannot be billed. Give it a price in the "
                              "menu first.")));
    EXPECT_DOUBLE_EQ(b.itemTotal(), 0);
}

// Only a finite price above 0 and up to a crore makes a line; any other is refused as a missing one.
TEST_F(BillCart, OnlyABillablePriceMakesALine)
{
    // The rows sit on both sides of each limit: 0.01 and the maximum itself are billed, 0 and the
    // maximum plus 1 are not. 1e308 is finite but far too large. NaN needs its own row because
    // every ordered comparison with it is false, so a check that merely rejects values below or
    // above a limit would let it through.
    const struct {
        double price;
        bool billed;
    } cases[] = {{0.01, true},
                 {240, true},
                 {kMaxBillablePrice, true},
                 {0, false},
                 {-50, false},
                 {1e308, false},
                 {kMaxBillablePrice + 1, false},
                 {std::numeric_limits<double>::infinity(), false},
                 {std::numeric_limits<double>::quiet_NaN(), false}};
    ManualBillController &b = registerBill();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.price);
        // All rows share one controller and the same dish and label. Without emptying the cart and
        // the messages, the line billed for 0.01 would still be counted in the rows that expect
        // none.
        b.setCartItems({});
        feedback->messages.clear();
        b.addItem(dish("d1", "Dal", {variant("bowl", c.price)}));
        EXPECT_EQ(b.cartItems().size(), c.billed ? 1 : 0);
        EXPECT_EQ(feedback->messages.size(), c.billed ? 0 : 1);
        // Holds the shared price rule and the cart to the same flag, so the two cannot drift
        // apart.
        EXPECT_EQ(isBillablePrice(c.price), c.billed);
    }
}

// Four adds give three lines: two equal cakes stay apart where equal menu dishes would merge, and
// the item with quantity 0 is refused.
TEST_F(BillCart, CustomItemsNeverMergeAndNeedAQuantity)
{
    ManualBillController &b = registerBill();
    // The spaces around the name are trimmed and the empty label becomes "Custom".
    b.addCustomItem(QStringLiteral(" Cake "), 2, QString(), 150);
    b.addCustomItem(QStringLiteral(" Cake "), 2, QString(), 150);
    // A blank name becomes "Custom Item", while the label given is kept and trimmed to "slice".
    b.addCustomItem(QStringLiteral("  "), 1, QStringLiteral(" slice "), 80);
    b.addCustomItem(QStringLiteral("Ghost"), 0, QString(), 10);

    ASSERT_EQ(b.cartItems().size(), 3);
    const CartMenuItem &cake = b.cartItems().at(0);
    EXPECT_TRUE(cake.id->startsWith(QStringLiteral("CUSTOM_")));
    EXPECT_EQ(cake.name, QStringLiteral("Cake"));
    EXPECT_EQ(cake.variant->label, QStringLiteral("Custom"));
    EXPECT_EQ(cake.quantity, 2);
    EXPECT_TRUE(cake.imageUrls.isEmpty());
    EXPECT_EQ(b.cartItems().at(2).name, QStringLiteral("Custom Item"));
    EXPECT_EQ(b.cartItems().at(2).variant->label, QStringLiteral("slice"));
    // 2 x 150 for each of the two cakes plus 1 x 80 for the slice is 680; Ghost adds nothing.
    EXPECT_DOUBLE_EQ(b.itemTotal(), 680);
}

// Gives the bill a value in each field that is checked for a reset, then clears it. This is the
// full reset; after a submitted bill the discount, the extra charge and the table stay, as
// AfterTheBillOnlyCartCustomerAndLoyaltyAreCleared shows.
TEST_F(BillCart, ANewBillForgetsCartCustomerDiscountAndVariants)
{
    ManualBillController &b = registerBill();
    b.setActiveVariant(paneer, full);
    b.addItem(paneer);
    b.customerNameController.setText(QStringLiteral("Asha"));
    b.customerMobileController.setText(QStringLiteral("9800000001"));
    b.discountController.setText(QStringLiteral("25"));
    b.setDiscountType(QStringLiteral("percentage"));
    b.setExtraChargeEnabled(true);
    b.extraChargeNameController.setText(QStringLiteral("Delivery"));
    b.onSearchChanged(QStringLiteral("pan"));

    b.clearCartAndSelection();

    EXPECT_TRUE(b.cartItems().isEmpty());
    EXPECT_TRUE(b.customerNameController.text().isEmpty());
    EXPECT_TRUE(b.customerMobile().isEmpty());
    EXPECT_EQ(b.discountValue(), 0);
    // Some fields go back to a default and not to empty: the discount type to "amount" and the
    // extra charge name to "Extra Charge".
    EXPECT_EQ(b.discountType(), QStringLiteral("amount"));
    EXPECT_FALSE(b.isExtraChargeEnabled());
    EXPECT_EQ(b.extraChargeNameController.text(), QStringLiteral("Extra Charge"));
    EXPECT_TRUE(b.activeVariants().isEmpty());
    EXPECT_TRUE(b.searchQuery().isEmpty());
    EXPECT_FALSE(b.selectedTable().has_value());
}

} // namespace
