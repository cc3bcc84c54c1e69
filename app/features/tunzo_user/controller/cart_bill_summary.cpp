/*
 * Works out the guest's bill from cart lines, charges, a table price and a reward. CartBill::of
 * gathers these from the cart and its visit, and compute does the arithmetic from its arguments
 * alone, so it can be used without a cart. The subtotal comes first because the charges are worked
 * out from it.
 */
#include "features/tunzo_user/controller/cart_bill_summary.h"

#include "core/models/bill_money.h"
#include "core/models/money_text.h"
#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "platform/translator.h"

namespace
{

const QString tableChargeLabel = QStringLiteral("Table Charge");

CartChargeRow chargeRow(const qr_info_response::Charge &charge, double subtotal)
{
    CartChargeRow row;
    row.isPercentage = charge.kind() == payment_settings::ChargeKind::percentage;
    // Without a value of its own the row keeps value empty, which differs from a value of 0.
    if (charge.value)
        row.value = charge.value->toDouble();
    row.amount = BillMoney::chargeAmount(charge, subtotal);
    row.label = MoneyText::chargeLabel(charge);
    return row;
}

} // namespace

CartBill CartBill::compute(const QList<CartMenuItem> &lines, const QList<qr_info_response::Charge> &charges,
                           double tablePrice, double loyaltyDiscount)
{
    CartBill bill;
    bill.subtotal = BillMoney::itemTotal(lines);
    for (const qr_info_response::Charge &charge : charges) {
        if (!BillMoney::isActive(charge))
            continue;
        // Each charge is given the plain item total, not a running sum, so the order of the
        // charges does not alter their amounts.
        CartChargeRow row = chargeRow(charge, bill.subtotal);
        bill.chargeTotal += row.amount;
        bill.rows.append(std::move(row));
    }
    if (tablePrice > 0) {
        bill.rows.append({tableChargeLabel, tablePrice, false, tablePrice});
        bill.chargeTotal += tablePrice;
    }
    if (loyaltyDiscount > 0) {
        bill.discount = loyaltyDiscount;
        // The row shows the reward as a negative amount, while discount holds it as a positive one
        // that is subtracted below.
        bill.rows.append({trKey(QStringLiteral("lyRewardLine")), -loyaltyDiscount, false, std::nullopt});
    }
    // With items of 250, charges of 12.5 and 50 and a reward of 30 this is 250 + 62.5 - 30 =
    // 282.5.
    bill.toPay = bill.subtotal + bill.chargeTotal - bill.discount;
    return bill;
}

CartBill CartBill::of(const GuestCart &cart)
{
    const auto &settings = cart.visit().paymentSettings.value();
    const auto &info = cart.visit().qrResponse.value();
    const double tablePrice = info && info->table ? info->table->pricePerHour.value_or(0) : 0;
    return compute(cart.cartItems(), settings ? settings->charges : QList<qr_info_response::Charge>{},
                   tablePrice, cart.loyaltyDiscount());
}
