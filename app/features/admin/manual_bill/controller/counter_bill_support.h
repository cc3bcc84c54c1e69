#pragma once
// Small shared steps of the counter bill's tasks: the sync controller's connectivity and status (when it is
// registered), and a failure's text for the developer log.

#include "sync/sync_controller.h"

#include <QString>
#include <exception>

namespace CounterBillSupport
{

// False when no sync controller is registered.
bool isOnline();
void setSyncStatus(SyncStatus status);
QString describe(std::exception_ptr error);

} // namespace CounterBillSupport
