#pragma once
// Engine.IO over a websocket: one packet per frame, text or binary.

#include "services/socket/engine_io_transport.h"

class QWebSocket;

class WebSocketTransport : public EngineIoTransport
{
    Q_OBJECT
public:
    WebSocketTransport(EngineIoEndpoint endpoint, QObject *parent);
    ~WebSocketTransport() override;

    QString name() const override { return QStringLiteral("websocket"); }
    void open() override;
    void send(const QList<EngineIo::Packet> &packets) override;
    void close() override;

private:
    QWebSocket *_socket = nullptr;
    bool _open = false;
};
