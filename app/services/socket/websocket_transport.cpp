#include "services/socket/websocket_transport.h"

#include "platform/optional_module.h"

#include <QTimer>

namespace
{

// The websocket when the module is missing (its loading failure is logged once).
class UnavailableWebSocketTransport : public EngineIoTransport
{
public:
    using EngineIoTransport::EngineIoTransport;

    QString name() const override { return QStringLiteral("websocket"); }
    // Fails from the event loop, as a refused connection does, once the socket listens.
    void open() override
    {
        QTimer::singleShot(0, this, [this] { Q_EMIT failed(QStringLiteral("websocket error")); });
    }
    void send(const QList<EngineIo::Packet> &) override {}
    void close() override {}
};

} // namespace

EngineIoTransport *createWebSocketTransport(EngineIoEndpoint endpoint, QObject *parent)
{
    using Create = EngineIoTransport *(*)(const EngineIoEndpoint &, QObject *);
    static const auto create = reinterpret_cast<Create>(
        OptionalModule::resolve(QStringLiteral("tunzo_websocket"), "tunzoCreateWebSocketTransport"));
    if (create)
        return create(endpoint, parent);
    return new UnavailableWebSocketTransport(std::move(endpoint), parent);
}
