#pragma once
// Receipt printing services. The receipt logo is prepared ahead of printing so a receipt never waits for
// a download.

#include <QString>
#include <optional>

class InvoicePrintService
{
public:
    // Prepares the receipt logo from `url` (the signed-in restaurant's logo when none); callers do not wait.
    // Failures go to the developer log only.
    static void preloadLogo(std::optional<QString> url = std::nullopt, bool force = false);
};
