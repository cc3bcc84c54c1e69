// Typing and reading stock quantities, and the one-tap amounts an item card offers.

#include "features/admin/inventory/widgets/inventory_forms/inventory_qty_input.h"
#include "features/admin/inventory/widgets/inventory_steps.h"

#include <gtest/gtest.h>

namespace
{

// One edit of the field: the text before it, the text it would leave, and the text the formatter
// lets stand.
struct TypingCase {
    const char *before;
    const char *typed; // the text the edit would leave
    const char *kept;
};

class QtyTyping : public testing::TestWithParam<TypingCase>
{
};

TEST_P(QtyTyping, KeepsOnlyUnsignedNumbersWithThreeDecimals)
{
    const TypingCase &c = GetParam();
    const QString before = QString::fromUtf8(c.before);
    const QString typed = QString::fromUtf8(c.typed);
    // The formatter is given the old and the new value, as a text field would on each edit, with
    // both positions at the end of the text. The casts are needed because QString's size is wider
    // than int in Qt 6 and braces refuse to narrow it.
    const TextEditingValue kept = inventoryQtyFormatter()({before, int(before.size()), int(before.size())},
                                                          {typed, int(typed.size()), int(typed.size())});
    EXPECT_EQ(kept.text, QString::fromUtf8(c.kept));
}

// Extra decimals are cut, not rounded: 12.3456 becomes 12.345, also when pasted into an empty
// field where there is no earlier text to fall back on. A sign, a letter or a second point leaves
// the text as it was before. ".5" and "2." must pass, or a decimal number could not be typed or
// deleted one character at a time.
INSTANTIATE_TEST_SUITE_P(Edits, QtyTyping,
                         testing::Values(TypingCase{"12.345", "12.3456", "12.345"},
                                         TypingCase{"", "12.3456", "12.345"}, TypingCase{"12", "-12", "12"},
                                         TypingCase{"12", "12-", "12"}, TypingCase{"1", "1a", "1"},
                                         TypingCase{"1.5", "1.5.", "1.5"}, TypingCase{"", ".5", ".5"},
                                         TypingCase{"2.5", "2.", "2."}, TypingCase{"", "-", ""}));

TEST(QtyParsing, AcceptsZeroOrMoreRoundedToThreeDecimals)
{
    const std::vector<std::pair<const char *, std::optional<double>>> cases = {
        {" 2.5 ", 2.5},       {"0", 0.0},
        {"1.0005", 1.001},    {".5", 0.5},
        {"", std::nullopt},   {"   ", std::nullopt},
        {"-1", std::nullopt}, {"abc", std::nullopt},
        {"nan", std::nullopt}};
    // The values are compared exactly, so a rounded result has to be the very double the literal
    // stands for.
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseInventoryQty(QString::fromLatin1(text)), expected) << text;
}

struct StepsCase {
    const char *unit;
    InventoryListMode mode;
    // Labels and amounts run in parallel: the first label belongs to the first amount, and so on.
    QStringList labels;
    std::vector<double> amounts;
};

class QuickSteps : public testing::TestWithParam<StepsCase>
{
};

TEST_P(QuickSteps, FollowTheUnitAndTheList)
{
    InventoryItem item;
    // The unit is the only field set, as the steps depend on it and on the kind of list.
    item.unit = QString::fromLatin1(GetParam().unit);
    QStringList labels;
    std::vector<double> amounts;
    for (const InventoryStepAction &step : inventoryStepsFor(item, GetParam().mode)) {
        labels << step.label;
        amounts.push_back(step.amount);
        // A step is marked as dangerous exactly when it takes stock away.
        EXPECT_EQ(step.danger, step.amount < 0) << step.label.toStdString();
    }
    EXPECT_EQ(labels, GetParam().labels);
    EXPECT_EQ(amounts, GetParam().amounts);
}

// Kilogram steps below 1 are labelled in grams while their amounts stay in kilograms: "-500g" is
// -0.5. Half a dozen has no smaller unit and stays "0.5 dz". The stock-in and stock-out lists use
// the same sizes with opposite signs, and wastage steps are all negative.
INSTANTIATE_TEST_SUITE_P(
    Units, QuickSteps,
    testing::Values(
        StepsCase{"kg", InventoryListMode::items, {"-1 kg", "-500g", "+500g", "+1 kg"}, {-1, -0.5, 0.5, 1}},
        StepsCase{
            "kg", InventoryListMode::wastage, {"-100g", "-250g", "-500g", "-1 kg"}, {-0.1, -0.25, -0.5, -1}},
        StepsCase{
            "piece", InventoryListMode::items, {"-5 pcs", "-1 pcs", "+5 pcs", "+10 pcs"}, {-5, -1, 5, 10}},
        StepsCase{
            "dozen", InventoryListMode::stockIn, {"+0.5 dz", "+1 dz", "+2 dz", "+5 dz"}, {0.5, 1, 2, 5}},
        StepsCase{"dozen",
                  InventoryListMode::stockOut,
                  {"-0.5 dz", "-1 dz", "-2 dz", "-5 dz"},
                  {-0.5, -1, -2, -5}}));

TEST(QuickSteps, EnabledUnlessInactiveOrTakingFromAnEmptyItem)
{
    InventoryItem item;
    item.unit = QStringLiteral("kg");
    // Two steps made by hand, one for each direction, so the result depends on the item and not on
    // the unit's table.
    const InventoryStepAction add{"+1 kg", 1, false};
    const InventoryStepAction take{"-1 kg", -1, true};
    struct Case {
        double quantity;
        bool active;
        bool addEnabled;
        bool takeEnabled;
    };
    // A negative stock counts as empty, so -1 blocks taking just as 0 does, while adding stays
    // possible. An inactive item blocks both directions, even with 2 in stock.
    for (const Case c : {Case{2, true, true, true}, Case{0, true, true, false}, Case{-1, true, true, false},
                         Case{2, false, false, false}}) {
        item.currentQuantity = c.quantity;
        item.isActive = c.active;
        EXPECT_EQ(inventoryStepEnabled(item, add), c.addEnabled) << c.quantity << c.active;
        EXPECT_EQ(inventoryStepEnabled(item, take), c.takeEnabled) << c.quantity << c.active;
    }
}

} // namespace
