/*
 * Reports its stored failure through a zero timer, so `failed` is not emitted inside open();
 * destroying the transport first cancels it.
 */
#include "services/socket/unavailable_transport.h"

#include <QTimer>

UnavailableTransport::UnavailableTransport(QString name, QString failure, EngineIoEndpoint endpoint,
                                           QObject *parent)
    : EngineIoTransport(std::move(endpoint), parent), _name(std::move(name)), _failure(std::move(failure))
{
}

void UnavailableTransport::open()
{
    QTimer::singleShot(0, this, [this] { Q_EMIT failed(_failure); });
}
