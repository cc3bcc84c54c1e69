#pragma once

// The texts of money every screen and printout shows beside the bill's figures: an amount, and a charge's
// label. Amounts round as BillMoney::paise rounds, so a text never disagrees with the total it adds up to.
//
//   MoneyText::rupees(341.325)                 // "₹341.33"
//   MoneyText::rupees(-70.5)                   // "-₹70.50"
//   MoneyText::paiseWhenAny(299.97)            // "299.97"; "300" for 300.001
//   MoneyText::chargeLabel(gst)                // "GST (2.5%)"; "Packing" for an amount
//   MoneyText::chargeLabel(gst, compactLabel)  // "GST(2.5%)", the receipt's layout

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace MoneyText
{

// Two decimals, no grouping ("1200.50", "-25.00").
QString twoDecimals(double amount);
// The rupee sign (translated) and two decimals; a negative amount puts "-" before the sign ("-₹25.00").
QString rupees(double amount);
// Whole rupees without decimals ("150"), else two decimals ("150.50"): the printed rates and line totals.
QString paiseWhenAny(double amount);

// A charge's rate as entered: a whole number without a point ("5", also for 5.0), else its shortest
// decimal form ("2.5").
QString rate(const JsonNumber &value);

// How a label sets the rate after the name.
struct LabelLayout {
    QString open = QStringLiteral(" ("); // "GST (5%)"
    bool namesAmount = false;            // an amount's label carries its value too: "Packing (₹20)"
};
inline const LabelLayout screenLabel{};
inline const LabelLayout compactLabel{QStringLiteral("(")}; // the receipt's "GST(5%)"
inline const LabelLayout amountNamedLabel{QStringLiteral(" ("), true};

// A charge's label: its trimmed name ("Charge" when blank), then for a percentage charge (the type
// "percentage" exactly, as BillMoney counts it) with a value its rate and "%", unless the name already
// holds a "%". An amount charge keeps its name alone unless the layout names its amount.
QString chargeLabel(const std::optional<QString> &name, const std::optional<QString> &type,
                    const std::optional<JsonNumber> &value, const LabelLayout &layout = screenLabel);

// Any record with a charge's name, type and value: the payment settings' charges and the applied charges of
// orders and invoices.
template <class Charge> QString chargeLabel(const Charge &charge, const LabelLayout &layout = screenLabel)
{
    return chargeLabel(charge.name, charge.type, charge.value, layout);
}

} // namespace MoneyText
