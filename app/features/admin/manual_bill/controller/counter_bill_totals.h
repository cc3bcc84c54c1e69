#pragma once
// The counter bill's money, in rupees as floating-point numbers, computed unrounded (the loyalty discount
// and the discount alone are rounded to the paisa). Every percentage is taken of the item total.

#include "core/models/bill_money.h"
#include "core/models/response_model/loyalty/loyalty_reward.h"

#include <QList>
#include <QString>
#include <optional>

namespace CounterBillTotals
{

using payment_settings::Charge;

// The typed amounts, the item total, the charges' amounts and the charges that count follow the rule of every
// bill.
using BillMoney::chargeAmount;
using BillMoney::chargesTotal;
using BillMoney::isActive;
using BillMoney::itemTotal;
using BillMoney::typedAmount;

struct Bill {
    double itemTotal = 0;
    double taxTotal = 0;
    double extraCharge = 0;
    // What the discount takes off, to the paisa: never more than the bill left after the reward.
    double discount = 0;
    double loyaltyDiscount = 0;
    double grandTotal = 0; // never below 0
};

// `discountValue` is rupees, or a percentage of the item total when `discountType` is "percentage".
Bill bill(double itemTotal, double taxTotal, double extraCharge, const QString &discountType,
          double discountValue, const std::optional<LoyaltyReward> &reward);

} // namespace CounterBillTotals
