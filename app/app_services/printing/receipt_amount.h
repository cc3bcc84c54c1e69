#pragma once
// The receipt's amount text, from an amount in whole paise (rounded by BillMoney::paise).

#include <QString>
#include <cstdint>

namespace ReceiptAmount
{

// "150" for whole rupees, else "150.50"; a leading "-" for a negative amount.
QString text(std::int64_t paise);

} // namespace ReceiptAmount
