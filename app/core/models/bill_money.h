#pragma once

// The money rule every bill follows, in rupees as floating-point numbers: the item total, each charge's
// amount, the discount and the rounding of amounts (their texts are MoneyText's). The counter bill,
// the invoice form, the guest's bill summary, the PDF invoice and the thermal receipt all reckon with it.
//
// Bills are reckoned unrounded; each user rounds where it shows or sends a figure, by its own rule:
//   paise(157.485)          // 15749: the receipt's amounts and the loyalty discount, to the paisa
//   roundOff(157.48)        // {157, -48}: the receipt's whole-rupee total and its round-off
//   truncatedRupees(157.99) // 157: the counter bill's whole-rupee amount

#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/payment/charge.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace BillMoney
{

using payment_settings::Charge;

// Sum of unit price times quantity, in line order.
double itemTotal(const QList<CartMenuItem> &lines);
// Whether the charge counts on a bill: its active flag is exactly true.
bool isActive(const Charge &charge);
// A charge's amount on a bill: its value in percent of the item total for a percentage, else its value as
// rupees; a missing value counts 0.
double chargeAmount(const Charge &charge, double itemTotal);
// The amounts of the active charges.
double chargesTotal(const QList<Charge> &charges, double itemTotal);
// What a discount takes: `value` percent of `base` when `discountType` is "percentage", else `value`.
double discountAmount(const QString &discountType, double value, double base);
// An amount typed into a field (a price, a discount, a table or extra charge): the trimmed text as a
// number, 0 when it does not parse, is not finite or is below 0.
double typedAmount(const QString &text);
// An amount in whole paise, the nearest one with halves away from zero. The half is judged on the amount's
// shortest decimal form, as written: 2.675 gives 268 and -2.675 gives -268, though the binary value of
// 2.675 lies a little below the half.
std::int64_t paise(double rupees);
// The amount rounded to the paisa as `paise` rounds it, in rupees (0.525 gives 0.53).
double roundedToPaise(double rupees);

// A total that is not whole rupees once rounded to the paisa, rounded to whole rupees.
struct RoundOff {
    std::int64_t rupees = 0; // the nearest whole rupees, halves away from zero
    std::int64_t paise = 0;  // what rounding adds: from -49 to +50 (from -50 to +49 below 0), never 0
};
// None when the total rounded to the paisa is whole rupees (420.004 is 420).
std::optional<RoundOff> roundOff(double total);

// Whole rupees with the fraction cut off, towards zero (157.99 gives 157, -2.5 gives -2).
std::int64_t truncatedRupees(double rupees);

} // namespace BillMoney
