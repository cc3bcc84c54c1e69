#include "core/services/invoice_print_service.h"

void InvoicePrintService::preloadLogo(std::optional<QString> url, bool force)
{
    // Receipt printing is not part of this build yet, so there is no printer image to prepare.
    (void)url;
    (void)force;
}
