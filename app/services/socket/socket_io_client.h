#pragma once
// A receive-only Socket.IO (protocol 5) client over Engine.IO 4: connects to one namespace, reports every
// event the server pushes, and reconnects by itself after a lost connection (after the server's own
// disconnect too, when its options ask for it), waiting longer each time until a connection lasts.
//
//   auto *socket = new SocketIoClient(QUrl("http://127.0.0.1:5000/?token=" + token), {});
//   connect(socket, &SocketIoClient::eventReceived, this, [](const QString &name, const Json &data) { … });
//   socket->on("newOrder", this, [](const Json &data) { … });
//
// The address's path is the namespace; its query (and `SocketIoOptions::query`) goes with every request.
// Nothing is emitted to the server besides the protocol's own packets (connect, pong, close).

#include "core/models/json_value.h"
#include "services/socket/engine_io_transport.h"
#include "services/socket/reconnect_backoff.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class EngineIoSocket;
class QTimer;

struct SocketIoOptions {
    QStringList transports{QStringLiteral("websocket"), QStringLiteral("polling")};
    QueryItems query; // added to (and overriding) the address's own query
    QString path = QStringLiteral("/socket.io/");
    bool autoConnect = true; // opens as soon as it is created
    bool upgrade = true;     // long-polling moves to a websocket when the server allows it
    bool reconnection = true;
    // A disconnect the server sends on purpose ends the connection for good unless this is set; then it is
    // retried like a lost connection.
    bool reconnectAfterServerDisconnect = false;
    int reconnectionAttempts = -1; // negative: unlimited
    int reconnectionDelayMs = 1000;
    int reconnectionDelayMaxMs = 5000;
    double randomizationFactor = 0.5;
    // The delays grow from one attempt to the next, also across connections the server ends within
    // seconds; they start afresh only once a connection has lasted this long (by the program's clock).
    int steadyConnectionMs = 20000;
    int timeoutMs = 20000; // for one attempt to reach the connected state
    // Bounds of one binary event or acknowledgement: a packet that declares more attachments, or whose
    // attachments add up to more bytes, is dropped (and logged) instead of buffered.
    int maxAttachments = 16;
    qsizetype maxAttachmentBytes = 16 * 1024 * 1024;
};

class SocketIoClient : public QObject
{
    Q_OBJECT
public:
    explicit SocketIoClient(const QUrl &uri, SocketIoOptions options = {}, QObject *parent = nullptr);
    ~SocketIoClient() override;

    // Opens the connection when it is neither open nor being opened; reconnection is enabled again.
    void open();
    // Closes the connection and stops reconnecting; `disconnected` follows when it was connected.
    void close();

    bool isConnected() const { return _connected; }
    bool isActive() const;             // connected, connecting or waiting to reconnect
    QString id() const { return _id; } // the socket id the server gave
    QString transportName() const;     // "websocket", "polling", or empty while not open
    QUrl uri() const { return _uri; }
    QueryItems query() const { return _query; }
    QString nsp() const { return _nsp; }

    // Calls `handler(data)` for every event named `event` while `context` lives.
    template <class Handler>
    QMetaObject::Connection on(const QString &event, const QObject *context, Handler handler)
    {
        return QObject::connect(this, &SocketIoClient::eventReceived, context,
                                [event, handler](const QString &name, const Json &data) {
                                    if (name == event)
                                        handler(data);
                                });
    }

    ReconnectBackoff &backoff() { return _backoff; }

Q_SIGNALS:
    void connected(const Json &data);
    // The server refused the namespace (no reconnection follows), the transport could not open, or the
    // connection timed out; the latter two are retried when reconnection is on.
    void connectError(const Json &error);
    // "io server disconnect", "io client disconnect", "transport close", "transport error", "ping timeout"
    void disconnected(const QString &reason);
    // Every event: the catch-all listener.
    void eventReceived(const QString &event, const Json &data);
    void reconnectAttempt(int attempt);
    void reconnected(int attempts);
    // The last of `reconnectionAttempts` failed: no further attempt follows until open() is called.
    void reconnectFailed();

private:
    void openEngine();
    void onEngineOpened();
    void onEngineMessage(const QByteArray &data, bool binary);
    void handleText(const QByteArray &text);
    void onConnectPacket(const Json &data);
    void deliverEvent(const Json &packetData);
    void onEngineClosed(const QString &reason);
    void onServerDisconnect();
    void onOpenFailed(const Json &error);
    void scheduleReconnect();
    void closeEngine();
    void clearPendingBinary();
    void dropPendingBinary(const QString &why);

    QUrl _uri;
    SocketIoOptions _options;
    QueryItems _query;
    QString _nsp;
    QPointer<EngineIoSocket> _engine;
    QTimer *_connectTimer;
    QTimer *_reconnectTimer;
    ReconnectBackoff _backoff;
    bool _connected = false;
    bool _skipReconnect = false;
    bool _reconnecting = false;
    QDateTime _connectedAt;
    QString _id;
    // A binary event (or acknowledgement, dropped) waiting for its attachments.
    Json _pendingBinary;
    bool _pendingIsEvent = false;
    int _pendingAttachments = 0;
    QList<QByteArray> _attachments;
    qsizetype _attachmentBytes = 0;
};
