#pragma once
// A stand-in for the controller's timed waits: every wait is held until the test releases it, and the
// delays asked for are kept.

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <chrono>
#include <functional>
#include <qcorosignal.h>
#include <qcorotask.h>

class GateWait : public QObject
{
    Q_OBJECT
public:
    std::function<QCoro::Task<void>(std::chrono::milliseconds)> wait()
    {
        return [this](std::chrono::milliseconds delay) -> QCoro::Task<void> {
            delays.append(delay);
            co_await qCoro(this, &GateWait::released);
        };
    }
    // Lets every waiting step go on and runs them.
    void releaseAll()
    {
        Q_EMIT released();
        QCoreApplication::processEvents();
    }

    QList<std::chrono::milliseconds> delays;

Q_SIGNALS:
    void released();
};
