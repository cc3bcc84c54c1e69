#pragma once
// Runs an action once for a burst of requests. Every request starts the quiet period again and the action
// runs when it ends, so the last request is always followed by a run. With a longest wait, a burst that
// never pauses still runs the action once per longest wait instead of never.
//
//   EventCoalescer _remoteChanges{2000ms, [this] { refresh(); }};
//   connect(socket, &Socket::changed, this, [this] { _remoteChanges.request(); });

#include <QTimer>
#include <chrono>
#include <functional>

class EventCoalescer
{
public:
    // A zero longest wait means none: the action waits for the burst to pause.
    EventCoalescer(std::chrono::milliseconds quiet, std::function<void()> action,
                   std::chrono::milliseconds longestWait = std::chrono::milliseconds::zero());

    void request();
    // Drops the pending run.
    void cancel();
    bool isPending() const { return _quiet.isActive(); }

private:
    void run();

    std::function<void()> _action;
    std::chrono::milliseconds _longestWait;
    QTimer _quiet;
    QTimer _longest;
};
