#pragma once
// Receipt amounts in whole cents. Rounding to cents follows the app's number texts: on the amount's
// shortest decimal form, half away from zero.

#include <QString>
#include <cstdint>

namespace ReceiptAmount
{

std::int64_t cents(double amount);
// "150" for whole rupees, else "150.50"; a leading "-" for a negative amount.
QString text(std::int64_t cents);

} // namespace ReceiptAmount
