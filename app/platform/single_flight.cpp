#include "platform/single_flight.h"

#include <qcorosignal.h>

QCoro::Task<void> SingleFlight::run(std::function<QCoro::Task<void>()> work)
{
    if (_running) {
        co_await qCoro(this, &SingleFlight::finished);
        co_return;
    }
    _running = true;
    try {
        co_await work();
    } catch (...) {
        _running = false;
        Q_EMIT finished();
        throw;
    }
    _running = false;
    Q_EMIT finished();
}
