/*
 * Asks the network module at run time for its polling factory and hands the work over; when the
 * entry is not found, the caller gets a transport that reports a failure instead.
 */
#include "services/socket/polling_transport.h"

#include "platform/network_module.h"
#include "services/socket/unavailable_transport.h"

EngineIoTransport *createPollingTransport(EngineIoEndpoint endpoint, QObject *connectionOwner,
                                          QObject *parent)
{
    using Create = EngineIoTransport *(*)(const EngineIoEndpoint &, QObject *, QObject *);
    if (const auto create = NetworkModule::entry<Create>("tunzoCreatePollingTransport"))
        return create(endpoint, connectionOwner, parent);
    // `connectionOwner` goes unused here, as this transport opens no connections.
    return new UnavailableTransport(QStringLiteral("polling"),
                                    QStringLiteral("xhr poll error: ") +
                                        QString::fromLatin1(NetworkModule::kMissing),
                                    std::move(endpoint), parent);
}
