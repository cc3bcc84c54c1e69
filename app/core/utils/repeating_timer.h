#pragma once
// A periodic timer behind a factory, so that tests can drive periodic work with a fake clock instead of
// waiting.
//
//   std::unique_ptr<RepeatingTimer> poll = RepeatingTimer::create();
//   poll->start(std::chrono::seconds(10), [this] { check(); });

#include <chrono>
#include <functional>
#include <memory>

class RepeatingTimer
{
public:
    using Factory = std::function<std::unique_ptr<RepeatingTimer>()>;

    virtual ~RepeatingTimer() = default;
    // Calls `tick` every `interval` until stopped or destroyed; a new start replaces the previous one.
    virtual void start(std::chrono::milliseconds interval, std::function<void()> tick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // A timer from the installed factory (a QTimer when none is installed).
    static std::unique_ptr<RepeatingTimer> create();
    // Replaces the factory; an empty one restores QTimer.
    static void setFactory(Factory factory);
};
