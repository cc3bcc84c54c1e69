/*
 * Turns doubles into display text by working on decimal digits instead of binary fractions. A
 * finite, non-zero value is first split into sign, digits and point position; the fixed and
 * grouped forms then round those digits, while the plain form lays them out unrounded. Currency
 * and short K/M texts are built on top of these. NaN and the infinities are answered before the
 * split, which handles finite values only.
 */
#include "core/utils/number_text.h"

#include "platform/translator.h"

#include <charconv>
#include <cmath>
#include <string>

namespace
{

// A finite value as sign, decimal digits without leading zeros and the position of the point:
// value = 0.<digits> × 10^point.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// 1234.5 prints as "1.2345e+03", giving digits "12345" and point 4, that is 0.12345 × 10^4.
Decimal decompose(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    // Rounding therefore sees 1.005 as exactly "1005" and gives 1.01 at two decimals, not the 1.00
    // its binary value would.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::stoi(text.substr(e + 1));
    std::erase(mantissa, '.');
    d.digits = mantissa;
    d.point = exponent + 1;
    return d;
}

// The integer part and `decimals` fraction digits of |value|, rounded half away from zero.
std::pair<std::string, std::string> roundedParts(const Decimal &d, int decimals)
{
    // Digits of |value| × 10^decimals up to the units place, plus the first digit after it.
    const int keep = d.point + decimals; // number of digits that stay
    std::string kept;
    bool roundUp = false;
    if (keep <= 0) {
        // No digit stays. At two decimals 0.005 has keep 0 and its first digit decides, giving
        // 0.01; with keep below 0 the value is under a tenth of the last place and becomes 0.
        roundUp = keep == 0 && d.digits.front() >= '5';
    } else {
        kept = d.digits.substr(0, std::min<size_t>(keep, d.digits.size()));
        // Zeros fill the places the digits don't reach: 1234.5 at three decimals becomes
        // "1234500".
        kept.append(keep - kept.size(), '0');
        roundUp = size_t(keep) < d.digits.size() && d.digits[keep] >= '5';
    }
    // The carry runs left through the nines. 9.995 at two decimals keeps "999", which turns to
    // "000" and gains a leading 1: "1000", read as 10.00.
    if (roundUp) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }
    // Guarantees at least one integer digit before the split: "1" at two decimals becomes "001",
    // so 0.01.
    if (int(kept.size()) < decimals + 1)
        kept.insert(0, decimals + 1 - kept.size(), '0');
    const size_t split = kept.size() - decimals;
    std::string integer = kept.substr(0, split);
    // The minimum leaves one zero standing when the integer part is all zeros.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    return {integer, kept.substr(split)};
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

QString join(bool negative, const std::string &integer, const std::string &fraction)
{
    // Tested after rounding, so -0.004 at two decimals reads "0.00" without a minus.
    const bool zero = integer.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    QString out = negative && !zero ? QStringLiteral("-") : QString();
    out += QString::fromStdString(integer);
    if (!fraction.empty())
        out += u'.' + QString::fromStdString(fraction);
    return out;
}

std::string groupThousands(const std::string &integer)
{
    std::string out;
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits remains: "1234567" gets one before
        // the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += integer[i];
    }
    return out;
}

} // namespace

namespace NumberText
{

QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::max(0, decimals);
    if (value == 0)
        return join(false, "0", std::string(decimals, '0'));
    const Decimal d = decompose(value);
    const auto [integer, fraction] = roundedParts(d, decimals);
    return join(d.negative, integer, fraction);
}

QString grouped(double value, int decimals)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::max(0, decimals);
    if (value == 0)
        return join(false, "0", std::string(decimals, '0'));
    const Decimal d = decompose(value);
    const auto [integer, fraction] = roundedParts(d, decimals);
    return join(d.negative, groupThousands(integer), fraction);
}

QString plain(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    // Zero keeps its sign here, unlike in the fixed and grouped forms.
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    const Decimal d = decompose(value);
    const int n = int(d.digits.size());
    const double magnitude = std::fabs(value);
    std::string text;
    // Positional notation covers 1e-6 up to, but not including, 1e21. The three cases place the
    // point before, after or among the digits: 0.05, 1500.0 and 12.5.
    if (magnitude >= 1e-6 && magnitude < 1e21) {
        if (d.point <= 0)
            text = "0." + std::string(-d.point, '0') + d.digits;
        else if (d.point >= n)
            text = d.digits + std::string(d.point - n, '0') + ".0";
        else
            text = d.digits.substr(0, d.point) + "." + d.digits.substr(d.point);
    } else {
        // One digit now stands before the point instead of none, so the exponent is one less:
        // 1.5e-7 has point -6.
        const int exponent = d.point - 1;
        text = d.digits.substr(0, 1);
        if (n > 1)
            text += "." + d.digits.substr(1);
        text += (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
    }
    return QString::fromStdString((d.negative ? "-" : "") + text);
}

QString trimZeros(const QString &text)
{
    // Without a point the zeros are significant; trimming would turn "100" into "1".
    if (!text.contains(u'.'))
        return text;
    QString out = text;
    while (out.endsWith(u'0'))
        out.chop(1);
    if (out.endsWith(u'.'))
        out.chop(1);
    return out;
}

} // namespace NumberText

QString CurrencyExtension::toINRCurrency(double amount)
{
    // Whole amounts show no decimals, others two: "₹12" and "₹12.50". Grouping is by thousands, so
    // 100000 gives "₹100,000".
    const bool whole = std::isfinite(amount) && amount == std::trunc(amount);
    QString digits = NumberText::grouped(amount, whole ? 0 : 2);
    const QString symbol = trKey(QStringLiteral("₹"));
    // The minus moves in front of the symbol: "-₹50".
    if (digits.startsWith(u'-'))
        return u'-' + symbol + digits.mid(1);
    return symbol + digits;
}

QString NumberFormatter::format(double value)
{
    // The larger unit is tested first, as millions also pass the thousands test. 1,250,000 gives
    // "1.25M" and 2,000 gives "2K".
    if (value >= 1'000'000)
        return NumberText::trimZeros(NumberText::fixed(value / 1'000'000, 2)) + u'M';
    if (value >= 1'000)
        return NumberText::trimZeros(NumberText::fixed(value / 1'000, 2)) + u'K';
    return NumberText::whole(value);
}
