/*
 * Passes a held lock on to the waiter that queued first, or frees it.
 */
#include "core/utils/async_lock.h"

#include <QTimer>

void AsyncLock::release(State &state)
{
    if (state.waiters.empty() || !state.context) {
        state.held = false;
        return;
    }
    // `held` stays true during the handover, so an acquire made before the waiter resumes has to
    // queue.
    const std::coroutine_handle<> next = state.waiters.front();
    state.waiters.pop_front();
    QTimer::singleShot(0, state.context, [next] { next.resume(); });
}
