#include "features/admin/manual_bill/controller/counter_bill_totals.h"

#include <algorithm>
#include <cmath>

namespace CounterBillTotals
{

double typedAmount(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value > 0 ? value : 0;
}

double itemTotal(const QList<CartMenuItem> &cart)
{
    double total = 0;
    for (const CartMenuItem &line : cart)
        total += line.price * line.quantity;
    return total;
}

bool isActive(const Charge &charge)
{
    return charge.isActive.value_or(false);
}

double chargeAmount(const Charge &charge, double itemTotal)
{
    const double value = charge.value ? charge.value->toDouble() : 0;
    return charge.type == QStringLiteral("percentage") ? itemTotal * value / 100 : value;
}

double taxTotal(const QList<Charge> &charges, double itemTotal)
{
    double total = 0;
    for (const Charge &charge : charges)
        if (isActive(charge))
            total += chargeAmount(charge, itemTotal);
    return total;
}

Bill bill(double itemTotal, double taxTotal, double extraCharge, const QString &discountType,
          double discountValue, const std::optional<LoyaltyReward> &reward)
{
    Bill out;
    out.itemTotal = itemTotal;
    out.taxTotal = taxTotal;
    out.extraCharge = extraCharge;
    const double before = itemTotal + taxTotal + extraCharge;
    const double asked =
        discountType == QStringLiteral("percentage") ? itemTotal * discountValue / 100 : discountValue;
    // The reward comes first; the typed discount takes only what the bill still holds after it, so the
    // discount sent and printed adds up with the total.
    out.loyaltyDiscount = reward ? reward->discountOn(itemTotal) : 0;
    out.discount = std::clamp(asked, 0.0, std::max(before - out.loyaltyDiscount, 0.0));
    out.grandTotal = std::max(before - out.discount - out.loyaltyDiscount, 0.0);
    return out;
}

} // namespace CounterBillTotals
