#pragma once
// The figures of the guest's bill summary under the cart: the item total, one row per active charge, the
// table charge and the loyalty reward, and the amount to pay.
//
//   const CartBill bill = CartBill::of(cart);
//   bill.subtotal;  // Σ unit price × quantity
//   bill.rows;      // "GST (5%)" 12.5, "Table Charge" 50, "Loyalty reward" -30
//   bill.toPay;     // subtotal + charges + table charge − reward
//
// A charge counts only when its `isActive` is true: a "percentage" charge takes its value in percent of the
// item total, any other type its value as an amount. The table's price per hour is charged once.

#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/user_order/qr_info_response.h"

#include <QList>
#include <QString>
#include <optional>

class GuestCart;

struct CartChargeRow {
    QString label;
    double amount = 0; // negative for a deduction
    bool isPercentage = false;
    std::optional<double> value; // the charge's own value, when it has one

    bool operator==(const CartChargeRow &) const = default;
};

struct CartBill {
    double subtotal = 0;
    QList<CartChargeRow> rows; // charges in list order, then the table charge, then the reward
    double chargeTotal = 0;    // charges and the table charge; the reward is not part of it
    double discount = 0;
    double toPay = 0;

    static CartBill compute(const QList<CartMenuItem> &lines, const QList<qr_info_response::Charge> &charges,
                            double tablePrice, double loyaltyDiscount);
    // The bill of the cart, its visit's payment settings and table, and the chosen reward.
    static CartBill of(const GuestCart &cart);
};
