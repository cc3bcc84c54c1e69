// The invoice form's totals, computed afresh from the fields on every read. The restaurant's active taxes
// and charges come from the current payment settings, not from the charges stored with the order.

#include "features/admin/invoice/controller/invoice_form_state.h"

#include "core/models/bill_money.h"
#include "session/session_state.h"

#include <algorithm>

namespace
{

double typedAmount(const TextFieldController &field)
{
    return BillMoney::typedAmount(field.text());
}

} // namespace

double InvoiceFormState::subTotal() const
{
    double sum = 0;
    for (const TextFieldController *total : itemTotalControllers)
        sum += typedAmount(*total);
    return sum;
}

double InvoiceFormState::calculateChargeAmount(const Charge &charge) const
{
    return BillMoney::chargeAmount(charge, subTotal());
}

QList<InvoiceFormState::Charge> InvoiceFormState::activeCharges() const
{
    QList<Charge> active;
    const auto settings = SessionState::instance().currentPaymentSettings();
    if (!settings)
        return active;
    for (const Charge &charge : settings->charges)
        if (BillMoney::isActive(charge))
            active.push_back(charge);
    return active;
}

double InvoiceFormState::chargedAmount() const
{
    double charged = subTotal();
    for (const Charge &charge : activeCharges())
        charged += calculateChargeAmount(charge);
    return charged;
}

double InvoiceFormState::tableCharge() const
{
    return typedAmount(tableChargeController);
}

double InvoiceFormState::discountAmount() const
{
    // The invoice form takes a percentage discount of the whole bill before it: charges and table charge too.
    return BillMoney::discountAmount(_discountType.value(), typedAmount(discountController),
                                     chargedAmount() + tableCharge());
}

double InvoiceFormState::loyaltyDiscount() const
{
    const auto &loyalty = _orderLoyalty.value();
    return loyalty && loyalty->applied ? loyalty->applied->discount : 0;
}

double InvoiceFormState::grandTotal() const
{
    return std::max(0.0, chargedAmount() + tableCharge() - discountAmount() - loyaltyDiscount());
}
