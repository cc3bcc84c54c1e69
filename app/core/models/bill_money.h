#pragma once

// The money rule every bill follows, in rupees as floating-point numbers: the item total, each charge's
// amount, the discount and the percentage texts of charge labels. The counter bill, the invoice form, the
// guest's bill summary, the PDF invoice and the thermal receipt all reckon with it.

#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/payment/charge.h"

#include <QList>
#include <QString>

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
// A charge's value in a label as it came: an integer without a decimal point ("5"), a fraction in its
// shortest form ("2.5", "5.0").
QString receivedText(const JsonNumber &value);
// A charge's value in a label as a plain number: a whole value without decimals ("5" for 5 and 5.0), any
// other in its shortest form ("2.5").
QString wholeOrShortestText(double value);

} // namespace BillMoney
