/*
 * Builds the display texts of amounts and charge labels. Amounts all start from the two-decimal
 * text, and the other forms edit that text instead of rounding again. Labels add a rate or an
 * amount to the charge's name, depending on its type and the layout.
 */
#include "core/models/money_text.h"

#include "core/models/response_model/payment/charge.h"
#include "core/utils/number_text.h"
#include "platform/translator.h"

#include <cmath>

namespace MoneyText
{

QString twoDecimals(double amount)
{
    // BillMoney::paise reads its whole paise from this very text.
    return NumberText::money(amount);
}

QString rupees(double amount)
{
    const QString digits = twoDecimals(amount);
    const QString sign = trKey(QStringLiteral("₹"));
    // The sign moves in front of the currency symbol: "-70.50" becomes "-₹70.50".
    if (digits.startsWith(u'-'))
        return u'-' + sign + digits.mid(1);
    return sign + digits;
}

QString paiseWhenAny(double amount)
{
    const QString digits = twoDecimals(amount);
    // The test is on the rounded text, not the number, so 300.001 gives "300.00" and then "300".
    return digits.endsWith(QLatin1String(".00")) ? digits.chopped(3) : digits;
}

QString rate(const JsonNumber &value)
{
    const double number = value.toDouble();
    return number == std::trunc(number) ? NumberText::whole(number) : NumberText::plain(number);
}

QString chargeLabel(const std::optional<QString> &name, const std::optional<QString> &type,
                    const std::optional<JsonNumber> &value, const LabelLayout &layout)
{
    const QString trimmed = name ? name->trimmed() : QString();
    const QString label = trimmed.isEmpty() ? QStringLiteral("Charge") : trimmed;
    // Without a value there is nothing to append, and a name such as "GST 5%" would otherwise show
    // its rate twice.
    if (!value || label.contains(u'%'))
        return label;
    if (payment_settings::chargeKindOf(type) == payment_settings::ChargeKind::percentage)
        return label + layout.open + rate(*value) + QStringLiteral("%)");
    if (layout.namesAmount)
        return label + layout.open + trKey(QStringLiteral("₹")) + rate(*value) + u')';
    return label;
}

} // namespace MoneyText
