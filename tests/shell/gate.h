#pragma once
// A test gate: a coroutine awaits `opened`, the test opens it when it wants the awaited step to finish.

#include <QObject>
#include <qcorosignal.h>
#include <qcorotask.h>

class Gate : public QObject
{
    Q_OBJECT
public:
    QCoro::Task<> wait() { co_await qCoro(this, &Gate::opened); }
    void open() { Q_EMIT opened(); }

Q_SIGNALS:
    void opened();
};
