#include "features/admin/manual_bill/controller/counter_bill_totals.h"

#include <algorithm>

namespace CounterBillTotals
{

Bill bill(double itemTotal, double taxTotal, double extraCharge, const QString &discountType,
          double discountValue, const std::optional<LoyaltyReward> &reward)
{
    Bill out;
    out.itemTotal = itemTotal;
    out.taxTotal = taxTotal;
    out.extraCharge = extraCharge;
    const double before = itemTotal + taxTotal + extraCharge;
    const double asked = BillMoney::discountAmount(discountType, discountValue, itemTotal);
    // The reward comes first; the typed discount takes only what the bill still holds after it, so the
    // discount sent and printed adds up with the total. It is reckoned to the paisa, as it is shown and sent.
    out.loyaltyDiscount = reward ? reward->discountOn(itemTotal) : 0;
    out.discount =
        BillMoney::roundedToPaise(std::clamp(asked, 0.0, std::max(before - out.loyaltyDiscount, 0.0)));
    out.grandTotal = std::max(before - out.discount - out.loyaltyDiscount, 0.0);
    return out;
}

} // namespace CounterBillTotals
