#pragma once
// The page a submitted counter bill opens, by name (Navigation::dialog); the composition root registers
// the view (shell/feature_wiring.cpp). With none registered, nothing opens.

#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "platform/named_dialogs.h"

#include <functional>

namespace CounterBillDialogNames
{

// The invoice preview of the bill just saved, when it was not printed.
inline constexpr DialogName<std::function<void(CreateInvoicesResponse created)>> invoicePreview{
    "counterBill.invoicePreview"};

} // namespace CounterBillDialogNames
