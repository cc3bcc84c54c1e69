#pragma once
// Runs the event loop until `condition` holds or `timeoutMs` passes; returns the condition's last value.

#include <QDeadlineTimer>
#include <QTest>
#include <functional>

inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}
