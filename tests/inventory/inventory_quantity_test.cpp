// Stock quantities: rounding to three decimals, the unit table and the texts of amounts and movements.

#include "core/models/inventory/inventory_txn.h"
#include "core/models/inventory/inventory_unit.h"

#include <gtest/gtest.h>

namespace
{

TEST(InventoryQuantity, RoundsToThreeDecimalsHalvesAwayFromZero)
{
    // 0.1 + 0.2 is slightly more than 0.3 as a double, and rounding removes that remainder. The
    // pair 0.0005 and -0.0005 shows that halves go away from zero on both sides: 0.001 and -0.001.
    const std::vector<std::pair<double, double>> cases{{2.0, 2.0},       {1.23456, 1.235},  {0.1 + 0.2, 0.3},
                                                       {0.0005, 0.001},  {-0.0005, -0.001}, {2.0004, 2.0},
                                                       {-1.2344, -1.234}};
    for (const auto &[input, rounded] : cases)
        EXPECT_DOUBLE_EQ(roundQty(input), rounded) << input;
}

// One value in a unit and its four texts: the bare number, the number with its unit, the amount
// without a sign, and the amount with one.
struct TextCase {
    const char *unit;
    double value;
    const char *number;
    const char *format;
    const char *amount;
    const char *signedText;
};

class InventoryQuantityTexts : public testing::TestWithParam<TextCase>
{
};

TEST_P(InventoryQuantityTexts, WritesNumberFormatAmountAndSigned)
{
    const TextCase &c = GetParam();
    // A key the table does not know still yields a unit, so the result can be used without a
    // check.
    const InventoryUnit &unit = InventoryUnit::of(c.unit);
    EXPECT_EQ(InventoryUnit::number(c.value), c.number);
    EXPECT_EQ(unit.format(c.value), c.format);
    EXPECT_EQ(unit.formatAmount(c.value), c.amount);
    EXPECT_EQ(unit.formatSigned(c.value), c.signedText);
}

// Amounts below 1 kg or 1 litre switch to the smaller unit, written without a space: 0.5 kg is
// "500g", while exactly 1 stays "1 kg". The plain format never switches. The amount drops the
// sign, so -0.25 kg reads "250g" there and "-250g" in the signed text, where zero gets a plus.
// "liter" is not a known key and is written as pieces.
INSTANTIATE_TEST_SUITE_P(
    Units, InventoryQuantityTexts,
    testing::Values(TextCase{"kg", 2.0, "2", "2 kg", "2 kg", "+2 kg"},
                    TextCase{"kg", 0.5, "0.5", "0.5 kg", "500g", "+500g"},
                    TextCase{"kg", -0.25, "-0.25", "-0.25 kg", "250g", "-250g"},
                    TextCase{"kg", 1, "1", "1 kg", "1 kg", "+1 kg"},
                    TextCase{"kg", 1.23456, "1.235", "1.235 kg", "1.235 kg", "+1.235 kg"},
                    TextCase{"litre", 0.125, "0.125", "0.125 L", "125ml", "+125ml"},
                    TextCase{"dozen", 0.5, "0.5", "0.5 dz", "0.5 dz", "+0.5 dz"},
                    TextCase{"g", 0.5, "0.5", "0.5 g", "0.5 g", "+0.5 g"},
                    TextCase{"piece", 0, "0", "0 pcs", "0 pcs", "+0 pcs"},
                    TextCase{"piece", -5, "-5", "-5 pcs", "5 pcs", "-5 pcs"},
                    TextCase{"liter", 12, "12", "12 pcs", "12 pcs", "+12 pcs"},
                    TextCase{"ml", 0.0005, "0.001", "0.001 ml", "0.001 ml", "+0.001 ml"}),
    [](const auto &info) {
        // The index makes the name unique, as gtest demands; several cases share the same unit.
        std::string name = std::string(info.param.unit) + "_" + std::to_string(info.index);
        return name;
    });

TEST(InventoryQuantity, UnitTableInPickerOrderWithUnknownKeysAsPieces)
{
    QStringList keys;
    for (const InventoryUnit &unit : InventoryUnit::all())
        keys << unit.key;
    // The order is part of the check, because the picker shows the units as the table lists them.
    EXPECT_EQ(keys, (QStringList{"kg", "g", "litre", "ml", "piece", "packet", "box", "dozen"}));
    EXPECT_EQ(InventoryUnit::of("").key, "piece");
    // Keys are matched by case, so "KG" is as unknown as an empty key.
    EXPECT_EQ(InventoryUnit::of("KG").key, "piece");
    const InventoryUnit &kg = InventoryUnit::of("kg");
    EXPECT_EQ(kg.label, "Kilogram (kg)");
    // Quick steps carry their own sign, since one list offers both directions. Stock and wastage
    // steps are plain sizes.
    EXPECT_EQ(kg.quickSteps, (QList<double>{-1, -0.5, 0.5, 1}));
    EXPECT_EQ(InventoryUnit::of("piece").stockSteps, (QList<double>{1, 5, 10, 24}));
    EXPECT_EQ(InventoryUnit::of("ml").wastageSteps, (QList<double>{50, 100, 250, 500}));
}

struct LabelCase {
    InventoryTxnType type;
    const char *unit;
    double quantity;
    double previous;
    double next;
    const char *label;
};

TEST(InventoryQuantity, ChangeLabelsOfTheHistory)
{
    // The quantity is positive for every type; the minus of stock-out and wastage comes from the
    // type. An adjustment shows the stock before and after instead of its quantity. A unit of
    // grams gives "-500 g" with a space, whereas half a kilogram is converted and gives "-500g".
    const std::vector<LabelCase> cases{
        {InventoryTxnType::stockIn, "kg", 2, 0, 2, "+2 kg"},
        {InventoryTxnType::stockOut, "g", 500, 1000, 500, "-500 g"},
        {InventoryTxnType::stockOut, "kg", 0.5, 1, 0.5, "-500g"},
        {InventoryTxnType::wastage, "kg", 0.25, 1, 0.75, "Wastage -250g"},
        {InventoryTxnType::adjustment, "kg", 2.25, 5, 7.25, "Adjustment 5 kg → 7.25 kg"},
        {InventoryTxnType::openingStock, "piece", 24, 0, 24, "Opening stock +24 pcs"},
    };
    for (const LabelCase &c : cases) {
        InventoryTxn txn;
        txn.type = c.type;
        txn.unit = c.unit;
        txn.quantity = c.quantity;
        txn.previousQuantity = c.previous;
        txn.newQuantity = c.next;
        EXPECT_EQ(txn.changeLabel(), c.label);
    }
}

} // namespace
