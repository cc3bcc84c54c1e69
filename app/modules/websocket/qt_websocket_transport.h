#pragma once
// Engine.IO over a websocket: one packet per frame, text or binary. It lives in the module "tunzo_websocket"
// (Qt WebSockets loads when the first websocket is opened, after the first page), whose entry
// `tunzoCreateWebSocketTransport` makes one.

#include "services/socket/engine_io_transport.h"

class QWebSocket;

class QtWebSocketTransport : public EngineIoTransport
{
    Q_OBJECT
public:
    QtWebSocketTransport(EngineIoEndpoint endpoint, QObject *parent);
    ~QtWebSocketTransport() override;

    QString name() const override { return QStringLiteral("websocket"); }
    void open() override;
    void send(const QList<EngineIo::Packet> &packets) override;
    void close() override;

private:
    QWebSocket *_socket = nullptr;
    bool _open = false;
};
