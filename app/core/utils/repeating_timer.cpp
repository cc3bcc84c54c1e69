/*
 * Supplies a QTimer-based timer unless a factory is installed. create reads the one factory shared
 * by the program at the moment of the call, so setFactory affects later timers and leaves existing
 * ones as they are.
 */
#include "core/utils/repeating_timer.h"

#include <QTimer>

namespace
{

class QtRepeatingTimer : public RepeatingTimer
{
public:
    QtRepeatingTimer()
    {
        // The connection ends with _timer, a member, so the captured this stays valid.
        QObject::connect(&_timer, &QTimer::timeout, [this] {
            if (_tick)
                _tick();
        });
    }
    void start(std::chrono::milliseconds interval, std::function<void()> tick) override
    {
        _tick = std::move(tick);
        _timer.start(interval);
    }
    void stop() override { _timer.stop(); }
    bool isActive() const override { return _timer.isActive(); }

private:
    QTimer _timer;
    std::function<void()> _tick;
};

RepeatingTimer::Factory &factory()
{
    static RepeatingTimer::Factory f;
    return f;
}

} // namespace

std::unique_ptr<RepeatingTimer> RepeatingTimer::create()
{
    if (factory())
        return factory()();
    return std::make_unique<QtRepeatingTimer>();
}

void RepeatingTimer::setFactory(Factory f)
{
    factory() = std::move(f);
}
