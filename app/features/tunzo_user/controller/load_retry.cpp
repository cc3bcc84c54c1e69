#include "features/tunzo_user/controller/load_retry.h"

#include "core/utils/repeating_timer.h"

#include <algorithm>

LoadRetry::LoadRetry() = default;

LoadRetry::~LoadRetry() = default;

void LoadRetry::schedule(std::function<void()> load)
{
    if (!_timer)
        _timer = RepeatingTimer::create();
    const std::chrono::milliseconds pause = _nextPause;
    _nextPause = std::min(_nextPause * 2, longestPause);
    _timer->start(pause, [this, load = std::move(load)] {
        // One run per schedule: the timer repeats, the retry does not. The run may schedule the next one,
        // which replaces this function: it runs from a copy.
        _timer->stop();
        const std::function<void()> run = load;
        run();
    });
}

void LoadRetry::cancel()
{
    if (_timer)
        _timer->stop();
}

void LoadRetry::reset()
{
    cancel();
    _nextPause = firstPause;
}

bool LoadRetry::isPending() const
{
    return _timer && _timer->isActive();
}
