#pragma once
// A bare Engine.IO 4 / Socket.IO 5 server on a loopback websocket, for what a real server would never send:
// it opens each session with the handshake the test sets, accepts the connect to the main namespace, and
// sends whatever text or binary frames the test scripts.
//
//   ScriptedEngineIoServer server;
//   server.setHandshake({{"sid", "s1"}, {"pingInterval", 1e18}});
//   SocketIoClient client(QUrl(server.baseUrl() + "/"), {.transports = {"websocket"}});
//   ... wait for connected ...
//   server.sendText(R"(42["newOrder",{"orderId":"o1"}])");

#include "core/models/json_value.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWebSocketServer>

class QWebSocket;

class ScriptedEngineIoServer : public QObject
{
    Q_OBJECT
public:
    explicit ScriptedEngineIoServer(QObject *parent = nullptr);
    ~ScriptedEngineIoServer() override;

    QString baseUrl() const; // "http://127.0.0.1:<port>"
    // The data of the open packet; by default a session id, no upgrades and the usual ping timing.
    void setHandshake(Json handshake) { _handshake = std::move(handshake); }

    // To every open session.
    void sendText(const QByteArray &frame);
    void sendBinary(const QByteArray &frame);

private:
    void onNewConnection();

    QWebSocketServer _server;
    Json _handshake;
    QList<QPointer<QWebSocket>> _sessions;
};
