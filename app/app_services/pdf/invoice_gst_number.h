#pragma once
// The GST number of the PDF invoice header when the signed-in restaurant's payment settings hold none. In
// order, each only while the number is still missing or blank: the payment settings loaded afresh, the
// profile form's GST field, the cached payment settings record.
//
// The first two live in features; the composition root installs them as sources.

#include <QString>
#include <functional>
#include <optional>
#include <qcorotask.h>

namespace InvoiceGstNumber
{

struct Sources {
    // Waits for the sign-in controller to load its payment settings and answers their GST number; none
    // (or unset) while no sign-in controller is registered.
    std::function<QCoro::Task<std::optional<QString>>()> reloadedPaymentSettings;
    // The profile form's GST field; none (or unset) while its controller is not registered.
    std::function<std::optional<QString>()> profileField;
};

void setSources(Sources sources);

// `known` when it is not blank; else the first number the chain finds, trimmed where it came from the
// profile field; none when no place has one.
QCoro::Task<std::optional<QString>> resolve(std::optional<QString> known);

} // namespace InvoiceGstNumber
