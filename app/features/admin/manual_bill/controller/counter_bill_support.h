#pragma once
// Small shared steps of the counter bill's tasks: the sync controller's connectivity and status (when it is
// registered).

#include "sync/sync_controller.h"

namespace CounterBillSupport
{

// False when no sync controller is registered.
bool isOnline();
void setSyncStatus(SyncStatus status);

} // namespace CounterBillSupport
