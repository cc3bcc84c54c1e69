/*
 * Looks the sync controller up on each call, so that without one the app counts as offline and a
 * new status is dropped.
 */
#include "features/admin/manual_bill/controller/counter_bill_support.h"

#include "platform/get.h"

namespace CounterBillSupport
{

bool isOnline()
{
    auto *sync = Get::maybeFind<SyncController>();
    return sync && sync->isOnline();
}

void setSyncStatus(SyncStatus status)
{
    if (auto *sync = Get::maybeFind<SyncController>())
        sync->setStatus(status);
}

} // namespace CounterBillSupport
