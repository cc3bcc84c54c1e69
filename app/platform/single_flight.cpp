#include "platform/single_flight.h"

#include <QPointer>
#include <qcorosignal.h>

QCoro::Task<void> SingleFlight::run(std::function<QCoro::Task<void>()> work)
{
    if (_running) {
        co_await qCoro(this, &SingleFlight::finished);
        co_return;
    }
    _running = true;
    // The owner may go while the work waits (a page closed, a sign-out): then nobody is left to tell.
    QPointer<SingleFlight> self(this);
    try {
        co_await work();
    } catch (...) {
        if (self) {
            _running = false;
            Q_EMIT finished();
        }
        throw;
    }
    if (!self)
        co_return;
    _running = false;
    Q_EMIT finished();
}
