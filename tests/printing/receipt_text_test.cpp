// The amount text and the word wrap of the receipt.

#include "app_services/invoice_print_service.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

// Runs two static text functions of InvoicePrintService over tables of cases. One turns an
// optional amount into the text on the receipt, the other breaks a text into lines of at most a
// given number of characters. Each table feeds one parameterised test, and the case name becomes
// part of the test name, so it has to be unique within its table and made of letters, digits or
// underscores.
struct AmountCase {
    const char *name;
    // An absent amount is a case of its own and prints as "0", the same as zero.
    std::optional<double> amount;
    const char *text;
};

class ReceiptAmountText : public testing::TestWithParam<AmountCase>
{
};

TEST_P(ReceiptAmountText, RoundsToCentsAndDropsWholeDecimals)
{
    EXPECT_EQ(InvoicePrintService::_formatAmount(GetParam().amount), QString::fromUtf8(GetParam().text));
}

// 2.675 has no exact double and is stored slightly below that value, so rounding the stored value
// as it is would give 2.67; the expected 2.68 pins rounding by the decimal digits. -0.001 rounds
// to zero and must not keep its minus sign.
INSTANTIATE_TEST_SUITE_P(
    Receipt, ReceiptAmountText,
    testing::Values(AmountCase{"Absent", std::nullopt, "0"}, AmountCase{"Whole", 150, "150"},
                    AmountCase{"HalfRupee", 150.5, "150.50"}, AmountCase{"FiveCents", 12.05, "12.05"},
                    AmountCase{"RoundsUpToWhole", 99.999, "100"},
                    AmountCase{"HalfCentAwayFromZero", 2.675, "2.68"},
                    AmountCase{"NegativeHalfCentAwayFromZero", -2.675, "-2.68"},
                    AmountCase{"Negative", -45.5, "-45.50"}, AmountCase{"TinyNegativeIsZero", -0.001, "0"},
                    AmountCase{"Zero", 0, "0"}),
    [](const auto &info) { return std::string(info.param.name); });

struct WrapCase {
    const char *name;
    const char *text;
    // The limit counts characters, and a line of exactly this length is allowed.
    int limit;
    QStringList lines;
};

class ReceiptWordWrap : public testing::TestWithParam<WrapCase>
{
};

TEST_P(ReceiptWordWrap, BreaksAtWordsAndCutsLongWords)
{
    EXPECT_EQ(InvoicePrintService::_wrapWords(QString::fromUtf8(GetParam().text), GetParam().limit),
              GetParam().lines);
}

// With limit 8 the 19-letter word is cut into 8 + 8 + 3. "end" then starts a new line although
// "QRS end" would fit in 7 characters, so the rest of a cut word is not filled up. "Paneer Butter"
// breaks alike at 16 and 19 because adding " Masala" makes 20.
INSTANTIATE_TEST_SUITE_P(
    Receipt, ReceiptWordWrap,
    testing::Values(WrapCase{"BlankIsOneEmptyLine", "   ", 16, {QString()}},
                    WrapCase{"ShortTextIsTrimmed", "  Chai  ", 16, {"Chai"}},
                    WrapCase{"ExactlyTheLimitStaysWhole", "Paneer Butter Ma", 16, {"Paneer Butter Ma"}},
                    WrapCase{"FiveWordsOn58mm",
                             "Paneer Butter Masala Special Thali",
                             16,
                             {"Paneer Butter", "Masala Special", "Thali"}},
                    WrapCase{"FiveWordsOnWidePaper",
                             "Paneer Butter Masala Special Thali",
                             19,
                             {"Paneer Butter", "Masala Special", "Thali"}},
                    WrapCase{"LongWordCutInPieces58mm",
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd",
                             16,
                             {"ABCDEFGHIJKLMNOP", "QRSTUVWXYZ012345", "6789abcd"}},
                    WrapCase{"LongWordCutInPiecesWide",
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd",
                             19,
                             {"ABCDEFGHIJKLMNOPQRS", "TUVWXYZ0123456789ab", "cd"}},
                    WrapCase{"LongWordAfterAWordStartsItsOwnLine",
                             "Tea ABCDEFGHIJKLMNOPQRS end",
                             8,
                             {"Tea", "ABCDEFGH", "IJKLMNOP", "QRS", "end"}},
                    WrapCase{"RunsOfWhiteSpaceAreOneBreak",
                             "Masala \t  Dosa   with   Sambar",
                             12,
                             {"Masala Dosa", "with Sambar"}},
                    WrapCase{"NewlinesSplitParagraphsAndSkipEmptyOnes",
                             "Line one\n\n  \nLine two",
                             16,
                             {"Line one", "Line two"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
