/*
 * Latches the cancel flag before signalling, so repeated calls emit once.
 */
#include "services/network/http_transfer.h"

void HttpTransfer::cancel()
{
    if (_cancelled)
        return;
    _cancelled = true;
    Q_EMIT cancelRequested();
}
