#pragma once
// The texts of the counter bill's summary: rupee amounts, deductions and the charge lines that count on
// the bill, shared by the desktop and mobile layouts.

#include "core/models/response_model/payment/payment_settings.h"

#include <QList>
#include <QString>

namespace BillSummaryText
{

// "₹" directly followed by the amount with two decimals, no grouping ("₹980.50").
QString rupees(double amount);
// "- ₹25.00".
QString deduction(double amount);

// A charge's rate as entered ("5", "2.5"); a missing value is "0".
QString chargeValueText(const payment_settings::Charge &charge);

// One charge as the summary shows it: its position in the bill's charges, its label and its amount.
struct ChargeLine {
    qsizetype position = 0;
    QString label; // "GST (5%)" for a percentage, else the name
    double amount = 0;
};

// The active charges whose amount is above 0, in list order, each with its label.
QList<ChargeLine> chargeLines(const QList<payment_settings::Charge> &charges, double itemTotal);

} // namespace BillSummaryText
