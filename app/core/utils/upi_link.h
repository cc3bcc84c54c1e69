#pragma once
// UPI payment links ("upi://pay?…") that a guest's UPI app opens or scans. Every value is percent-encoded,
// the payee's UPI identifier too, so no value can end its field early and add a parameter ("&am=1") of its
// own to what the guest pays.
//
//   UpiLink::build({.payeeId = "spice@upi", .payeeName = "Spice & Co", .amount = 250, .note = "Table 4
//   Bill"})
//   // "upi://pay?pa=spice%40upi&pn=Spice%20%26%20Co&am=250.00&cu=INR&tn=Table%204%20Bill"

#include <QString>
#include <optional>

namespace UpiLink
{

struct Fields {
    QString payeeId;              // trimmed; an empty one gives no link
    QString payeeName;            // as given
    std::optional<double> amount; // written with two decimals; left out when none
    std::optional<QString> note;  // left out when none
};

// The largest amount one UPI payment carries (the network's default limit per payment, ₹1,00,000).
inline constexpr double largestAmount = 100000.0;

enum class AmountCheck {
    payable,      // more than 0.00 as written in the link, and at most largestAmount
    nothingToPay, // 0.00 as written
    notPayable,   // negative, above largestAmount, or not a number at all
};
AmountCheck checkAmount(double amount);

// The link, or the empty text when the payee's identifier is blank or the amount is given and not
// payable (a link never asks for a negative, zero or absurd amount). Parameters in the order pa, pn, am, cu
// (always INR), tn.
QString build(const Fields &fields);

// A value as a URI component: UTF-8, every byte percent-encoded except letters, digits and - _ . ! ~ * ' ( )
// (a space becomes "%20").
QString uriComponent(const QString &value);

} // namespace UpiLink
