// The texts of money every screen and printout shares: an amount's text, a charge's label and the reading of
// a typed amount.

#include "core/models/bill_money.h"
#include "core/models/money_text.h"

#include <gtest/gtest.h>

namespace
{

// Amounts round as BillMoney::paise does: halves away from zero, judged on the amount as written.
TEST(MoneyText, AmountTexts)
{
    // One row holds an amount with its two texts: rupees keeps two decimals and puts a minus
    // before the sign, while paiseWhenAny has no sign and drops the decimals once the rounded
    // amount is whole.
    struct Case {
        double amount;
        const char *rupees;
        const char *paiseWhenAny;
    };
    // 2.675 and 1.005 are stored as doubles slightly below what is written, so rounding the binary
    // value would give 2.67 and 1.00; the expected 2.68 and 1.01 need the decimal reading. 99.999
    // becomes whole only by rounding and so reads 100, and -0.001 rounds to zero and loses its
    // minus.
    const Case cases[] = {
        {299.97, "₹299.97", "299.97"},
        {299.96999999999997, "₹299.97", "299.97"},
        {720, "₹720.00", "720"},
        {35.25, "₹35.25", "35.25"},
        {341.325, "₹341.33", "341.33"},
        {2.675, "₹2.68", "2.68"},
        {1.005, "₹1.01", "1.01"},
        {99.999, "₹100.00", "100"},
        {-70.5, "-₹70.50", "-70.50"},
        {-0.001, "₹0.00", "0"},
        {0, "₹0.00", "0"},
        {1234567.891, "₹1234567.89", "1234567.89"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(MoneyText::rupees(c.amount), QString::fromUtf8(c.rupees));
        EXPECT_EQ(MoneyText::paiseWhenAny(c.amount), QString::fromUtf8(c.paiseWhenAny));
    }
}

// The label shows a rate only for what the bill counts as a percentage: the type "percentage" exactly.
TEST(MoneyText, ChargeLabels)
{
    struct Case {
        const char *name;
        // A charge without a type is no percentage, so its label gets no rate.
        std::optional<const char *> type;
        std::optional<JsonNumber> value;
        const char *screen;
        const char *compact;
        const char *amountNamed;
    };
    // 5 and 5.0 both read 5%, a name that already holds its rate does not get it twice, and a name
    // blank after trimming becomes Charge.
    const Case cases[] = {
        {"GST", "percentage", JsonNumber(5), "GST (5%)", "GST(5%)", "GST (5%)"},
        {"GST", "percentage", JsonNumber(5.0), "GST (5%)", "GST(5%)", "GST (5%)"},
        {"Cess", "percentage", JsonNumber(2.5), "Cess (2.5%)", "Cess(2.5%)", "Cess (2.5%)"},
        {"VAT", "Percentage", JsonNumber(10), "VAT", "VAT", "VAT (₹10)"},
        {"VAT", std::nullopt, JsonNumber(10), "VAT", "VAT", "VAT (₹10)"},
        {"Packing", "amount", JsonNumber(20.5), "Packing", "Packing", "Packing (₹20.5)"},
        {"GST", "percentage", std::nullopt, "GST", "GST", "GST"},
        {"GST 5%", "percentage", JsonNumber(5), "GST 5%", "GST 5%", "GST 5%"},
        {"  Service ", "percentage", JsonNumber(10), "Service (10%)", "Service(10%)", "Service (10%)"},
        {" ", "percentage", JsonNumber(3), "Charge (3%)", "Charge(3%)", "Charge (3%)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        const std::optional<QString> name = QString::fromUtf8(c.name);
        const std::optional<QString> type =
            c.type ? std::optional<QString>(QString::fromUtf8(*c.type)) : std::nullopt;
        EXPECT_EQ(MoneyText::chargeLabel(name, type, c.value), QString::fromUtf8(c.screen));
        // The compact style differs only in the missing space before the bracket.
        EXPECT_EQ(MoneyText::chargeLabel(name, type, c.value, MoneyText::compactLabel),
                  QString::fromUtf8(c.compact));
        // This style names the amount of a charge that is not a percentage, so VAT of 10 reads VAT
        // (₹10).
        EXPECT_EQ(MoneyText::chargeLabel(name, type, c.value, MoneyText::amountNamedLabel),
                  QString::fromUtf8(c.amountNamed));
    }
}

TEST(BillMoney, TypedAmounts)
{
    // Qt's own number parsing accepts inf and nan, so a successful parse is not enough: what is
    // negative or not finite has to become 0 as well.
    const std::pair<const char *, double> cases[] = {
        {"120.5", 120.5}, {" 40 ", 40}, {"-3", 0}, {"abc", 0}, {"", 0}, {"inf", 0}, {"nan", 0}, {"0", 0},
    };
    for (const auto &[text, amount] : cases) {
        SCOPED_TRACE(text);
        EXPECT_DOUBLE_EQ(BillMoney::typedAmount(QString::fromUtf8(text)), amount);
    }
}

} // namespace
