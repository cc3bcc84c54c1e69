#include "services/socket/websocket_transport.h"

#include "platform/optional_module.h"
#include "services/socket/unavailable_transport.h"

EngineIoTransport *createWebSocketTransport(EngineIoEndpoint endpoint, QObject *parent)
{
    using Create = EngineIoTransport *(*)(const EngineIoEndpoint &, QObject *);
    // Resolved once per process, so a lookup that found nothing is remembered too.
    static const auto create = reinterpret_cast<Create>(
        OptionalModule::resolve(QStringLiteral("tunzo_websocket"), "tunzoCreateWebSocketTransport"));
    if (create)
        return create(endpoint, parent);
    return new UnavailableTransport(QStringLiteral("websocket"), QStringLiteral("websocket error"),
                                    std::move(endpoint), parent);
}
