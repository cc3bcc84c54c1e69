#pragma once
// The label and colour of a payment method, compared in lower case: cash, upi, card and online have a
// translated label and their own colour; any other method reads in upper case and is grey.
//
//   label("UPI") == "UPI" (blue, the table's entry `upi`); label("wallet") == "WALLET" (grey)

#include <QColor>
#include <QString>

namespace PaymentMethodStyle
{
QString label(const QString &method);
QColor colour(const QString &method);
} // namespace PaymentMethodStyle
