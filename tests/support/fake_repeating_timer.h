#pragma once
// A fake clock for periodic work: timers made while it is installed fire only when the test advances it.

#include "core/utils/repeating_timer.h"

#include <QList>
#include <algorithm>
#include <memory>

// Takes over the RepeatingTimer factory for its own lifetime, so timers made through it wait on
// simulated time. Each one lists itself with the clock on construction and delists itself on
// destruction, so the clock must outlive its timers. advance() jumps from one due tick to the
// next.
class FakeClock
{
public:
    class Timer : public RepeatingTimer
    {
    public:
        explicit Timer(FakeClock &clock) : _clock(clock) { _clock._timers << this; }
        ~Timer() override { _clock._timers.removeAll(this); }
        void start(std::chrono::milliseconds interval, std::function<void()> tick) override
        {
            _interval = interval;
            _tick = std::move(tick);
            _due = _clock._now + interval;
            _active = true;
        }
        void stop() override { _active = false; }
        bool isActive() const override { return _active; }

    private:
        friend class FakeClock;
        FakeClock &_clock;
        std::chrono::milliseconds _interval{0};
        std::chrono::milliseconds _due{0};
        std::function<void()> _tick;
        bool _active = false;
    };

    FakeClock()
    {
        RepeatingTimer::setFactory([this] { return std::make_unique<Timer>(*this); });
    }
    ~FakeClock() { RepeatingTimer::setFactory({}); }

    // Moves time on, firing every due tick in order.
    void advance(std::chrono::milliseconds by)
    {
        const auto end = _now + by;
        for (;;) {
            Timer *next = nullptr;
            for (Timer *t : std::as_const(_timers))
                if (t->_active && t->_due <= end && (!next || t->_due < next->_due))
                    next = t;
            if (!next)
                break;
            // Time stands at the tick's due moment while it runs: a 100 ms timer under
            // advance(250) ticks at 100 and 200, then the clock settles at 250.
            _now = next->_due;
            next->_due += next->_interval;
            // The timer is rescheduled and its callback copied before the call, because a tick may
            // stop, restart or destroy its own timer.
            auto tick = next->_tick;
            tick();
        }
        _now = end;
    }
    int activeTimers() const
    {
        return int(std::count_if(_timers.begin(), _timers.end(), [](Timer *t) { return t->_active; }));
    }

private:
    std::chrono::milliseconds _now{0};
    QList<Timer *> _timers;
};
