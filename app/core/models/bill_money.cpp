/*
 * Computes bill amounts in floating-point rupees and turns to whole paise only for rounding. Item
 * totals feed the percentage charges, and all rounding to the paisa goes through one function, so
 * the results agree.
 */
#include "core/models/bill_money.h"

#include "core/utils/number_text.h"

#include <cmath>

namespace BillMoney
{

double itemTotal(const QList<CartMenuItem> &lines)
{
    double total = 0;
    for (const CartMenuItem &line : lines)
        total += line.price * line.quantity;
    return total;
}

bool isActive(const Charge &charge)
{
    return charge.isActive == true;
}

double chargeAmount(const Charge &charge, double itemTotal)
{
    const double value = charge.value ? charge.value->toDouble() : 0;
    // With an item total of 400, a value of 5 gives 20 as a percentage and 5 otherwise.
    return charge.kind() == payment_settings::ChargeKind::percentage ? itemTotal * value / 100 : value;
}

double chargesTotal(const QList<Charge> &charges, double itemTotal)
{
    double total = 0;
    for (const Charge &charge : charges)
        if (isActive(charge))
            total += chargeAmount(charge, itemTotal);
    return total;
}

double discountAmount(const QString &discountType, double value, double base)
{
    return discountType == QStringLiteral("percentage") ? base * value / 100 : value;
}

double typedAmount(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value > 0 ? value : 0;
}

// Two decimals are always printed, so dropping the point yields paise: 5 becomes "5.00", then 500.
std::int64_t paise(double rupees)
{
    // The two-decimal text rounds on the shortest decimal form, halves away from zero.
    return NumberText::fixed(rupees, 2).remove(QLatin1Char('.')).toLongLong();
}

double roundedToPaise(double rupees)
{
    return static_cast<double>(paise(rupees)) / 100;
}

std::optional<RoundOff> roundOff(double total)
{
    const std::int64_t exact = paise(total);
    if (exact % 100 == 0)
        return std::nullopt;
    // Integer division cuts towards zero, so half a rupee is added away from zero first: 15748
    // gives 15798 / 100 = 157 and a difference of -48; -15750 gives -158 and -50.
    const std::int64_t rupees = (exact + (exact < 0 ? -50 : 50)) / 100;
    return RoundOff{rupees, rupees * 100 - exact};
}

std::int64_t truncatedRupees(double rupees)
{
    return static_cast<std::int64_t>(std::trunc(rupees));
}

} // namespace BillMoney
