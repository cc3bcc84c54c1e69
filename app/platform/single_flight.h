#pragma once
// Shared completion for operations that must run once at a time: a caller that arrives while the work runs
// waits for that same run instead of starting another.

#include <QObject>
#include <functional>
#include <qcorotask.h>

class SingleFlight : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool isRunning() const { return _running; }

    // Runs `work` unless a run is in progress; every caller completes when the current run completes.
    QCoro::Task<void> run(std::function<QCoro::Task<void>()> work);

Q_SIGNALS:
    void finished();

private:
    bool _running = false;
};
