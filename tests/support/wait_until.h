#pragma once
// Runs the event loop until `condition` holds or `timeoutMs` passes; returns the condition's last value.

#include <QDeadlineTimer>
#include <QTest>

template <class Condition> bool waitUntil(Condition condition, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QTest::qWait(10);
    }
    return true;
}
