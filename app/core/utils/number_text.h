#pragma once
// Number texts of every screen. Rounding is done on the value's shortest decimal form, half away from
// zero: 3.125 → "3.13", 1.005 → "1.01", 12.5 → "13", -2.5 → "-3" (printf would round the binary value
// half to even instead). A result that rounds to zero carries no minus sign.

#include <QString>

namespace NumberText
{

// `value` with exactly `decimals` digits after the point ("3.13"; no point when `decimals` is 0).
QString fixed(double value, int decimals);
// The two-decimal money text ("1200.50").
inline QString money(double value)
{
    return fixed(value, 2);
}
// The nearest whole number ("13").
inline QString whole(double value)
{
    return fixed(value, 0);
}
// As `fixed`, with the thousands grouped by commas ("1,200.50").
QString grouped(double value, int decimals);
// The shortest text that reads back as `value`, whole numbers with ".0" ("12.0", "12.5", "0.1").
QString plain(double value);
// Cuts trailing zeros after a decimal point, and the point when nothing follows it ("1.50" → "1.5").
QString trimZeros(const QString &text);

} // namespace NumberText

struct CurrencyExtension {
    // "₹1,200.50"; a whole amount has no decimals ("₹1,200"). The symbol goes through the translation table.
    static QString toINRCurrency(double amount);
};

struct NumberFormatter {
    // Compact figure for tiles and charts: 2.35M, 1.5K, 999.
    static QString format(double value);
};
