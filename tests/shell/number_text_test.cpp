/*
 * Checks how numbers become text: fixed decimals, grouped and plain forms, rupee amounts and
 * compact figures. Most tests walk a table of values and expected texts and name the value when
 * one fails. The currency tests also set the table of the shared Translator, since the rupee sign
 * is looked up there, so each sets the table it needs first.
 */
#include "core/utils/number_text.h"
#include "platform/translator.h"

#include <gtest/gtest.h>

namespace
{

struct FixedCase {
    double value;
    int decimals;
    const char *text;
};

TEST(NumberText, RoundsHalfAwayFromZeroOnTheDecimalValue)
{
    // 1.005 and 2.675 are stored slightly below their written values, so rounding the stored value
    // would give 1.00 and 2.67. Halves go away from zero, 12.5 to 13 and -2.5 to -3, and a
    // negative that rounds to zero loses its sign.
    const FixedCase cases[] = {
        {3.125, 2, "3.13"},
        {1.005, 2, "1.01"},
        {2.675, 2, "2.68"},
        {0.125, 2, "0.13"},
        {12.5, 0, "13"},
        {13.5, 0, "14"},
        {-2.5, 0, "-3"},
        {-3.125, 2, "-3.13"},
        {0.5, 0, "1"},
        {0.49, 0, "0"},
        {9.995, 2, "10.00"},
        {99.999, 2, "100.00"},
        {0, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {1e-7, 2, "0.00"},
        {0.005, 2, "0.01"},
        {1234567.891, 2, "1234567.89"},
        {1e21, 0, "1000000000000000000000"},
        {5, 3, "5.000"},
        {0.1 + 0.2, 2, "0.30"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberText::fixed(c.value, c.decimals), QString::fromLatin1(c.text))
            << c.value << " to " << c.decimals;
}

TEST(NumberText, GroupedAndPlainTexts)
{
    EXPECT_EQ(NumberText::grouped(1234567.125, 2), "1,234,567.13");
    EXPECT_EQ(NumberText::grouped(999.995, 2), "1,000.00");
    EXPECT_EQ(NumberText::grouped(-1200, 0), "-1,200");
    EXPECT_EQ(NumberText::plain(12), "12.0");
    EXPECT_EQ(NumberText::plain(12.5), "12.5");
    EXPECT_EQ(NumberText::plain(1000000), "1000000.0");
    // The plain form keeps the digits needed to read the same double back, and whole numbers get
    // ".0".
    EXPECT_EQ(NumberText::plain(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumberText::trimZeros("1.50"), "1.5");
    EXPECT_EQ(NumberText::trimZeros("2.00"), "2");
    EXPECT_EQ(NumberText::trimZeros("100"), "100");
}

TEST(CurrencyExtension, WholeAmountsWithoutDecimalsOthersWithTwo)
{
    Translator::instance().setTable({});
    const std::pair<double, const char *> cases[] = {
        {0, "₹0"},           {1200, "₹1,200"}, {1200.5, "₹1,200.50"},
        {99.999, "₹100.00"}, {3.125, "₹3.13"}, {-45.5, "-₹45.50"},
    };
    for (const auto &[amount, text] : cases)
        EXPECT_EQ(CurrencyExtension::toINRCurrency(amount), QString::fromUtf8(text)) << amount;
}

TEST(CurrencyExtension, SymbolGoesThroughTheTranslationTable)
{
    // The table goes from locale to key to text, and the sign itself is the key.
    Translator::instance().setTable({{"en_US", {{QStringLiteral("₹"), QStringLiteral("Rs.")}}}});
    EXPECT_EQ(CurrencyExtension::toINRCurrency(10), "Rs.10");
    Translator::instance().setTable({});
}

TEST(NumberFormatter, CompactFigures)
{
    // The unit is chosen before rounding: 999999.999 is still below a million, so it is divided by
    // 1000 and becomes "1000K", not "1M". 1005 gives 1.005 and so "1.01K"; a negative is not
    // shortened.
    const std::pair<double, const char *> cases[] = {
        {999, "999"},          {1000, "1K"},    {1500, "1.5K"}, {2345678, "2.35M"},
        {999999.999, "1000K"}, {1000000, "1M"}, {12.5, "13"},   {-1500, "-1500"},
        {1250, "1.25K"},       {1005, "1.01K"}, {0, "0"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(NumberFormatter::format(value), QString::fromLatin1(text)) << value;
}

} // namespace
