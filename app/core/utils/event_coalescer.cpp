/*
 * Two single-shot timers share one action: the quiet timer restarts with each request, the
 * longest-wait timer caps the burst, and whichever fires first runs the action.
 */
#include "core/utils/event_coalescer.h"

EventCoalescer::EventCoalescer(std::chrono::milliseconds quiet, std::function<void()> action,
                               std::chrono::milliseconds longestWait)
    : _action(std::move(action)), _longestWait(longestWait)
{
    _quiet.setSingleShot(true);
    _quiet.setInterval(quiet);
    _longest.setSingleShot(true);
    QObject::connect(&_quiet, &QTimer::timeout, [this] { run(); });
    QObject::connect(&_longest, &QTimer::timeout, [this] { run(); });
}

void EventCoalescer::request()
{
    // Checked before the quiet timer starts, so only a burst's first request sets the cap; later
    // ones leave it running.
    if (!_quiet.isActive() && _longestWait.count() > 0)
        _longest.start(_longestWait);
    _quiet.start();
}

void EventCoalescer::cancel()
{
    _quiet.stop();
    _longest.stop();
}

void EventCoalescer::run()
{
    // Stopping both timers first keeps the other from running the action again, and lets a request
    // made inside the action open a new burst.
    cancel();
    _action();
}
