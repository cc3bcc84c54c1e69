/*
 * Carries Engine.IO packets over one QWebSocket. open() creates the socket and wires its signals;
 * received frames are decoded into packetReceived(), and a socket error or a disconnect runs
 * close() and then failed(). The `_open` flag, set once the handshake succeeds, gates send(),
 * picks the failure wording and decides how close() ends the connection.
 */
#include "modules/websocket/qt_websocket_transport.h"

#include <QNetworkRequest>
#include <QWebSocket>

QtWebSocketTransport::QtWebSocketTransport(EngineIoEndpoint endpoint, QObject *parent)
    : EngineIoTransport(std::move(endpoint), parent)
{
}

QtWebSocketTransport::~QtWebSocketTransport()
{
    // QObject's destructor deletes the socket as a child; its signals are cut first, so none of
    // the lambdas runs on a half-destroyed transport.
    close();
}

void QtWebSocketTransport::open()
{
    QUrl url = requestUrl();
    // QWebSocket needs a websocket scheme: https becomes wss, every other scheme becomes ws.
    url.setScheme(url.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));

    _socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    connect(_socket, &QWebSocket::connected, this, [this] {
        _open = true;
        Q_EMIT opened();
    });
    connect(_socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        if (auto packet = EngineIo::decode(text.toUtf8()))
            Q_EMIT packetReceived(*packet);
        else
            Q_EMIT failed(QStringLiteral("parse error"));
    });
    connect(_socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray &bytes) { Q_EMIT packetReceived(EngineIo::decodeBinary(bytes)); });
    // A refused handshake (an HTTP error status instead of the upgrade) is reported at once: the socket would
    // otherwise wait for the server to end the connection.
    connect(_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) {
                // Built before close(), which resets both `_open` and `_socket`.
                const QString reason =
                    (_open ? QStringLiteral("transport error: ") : QStringLiteral("websocket error: ")) +
                    _socket->errorString();
                close();
                Q_EMIT failed(reason);
            });
    connect(_socket, &QWebSocket::disconnected, this, [this] {
        const QString reason = _open ? QStringLiteral("transport close") : QStringLiteral("websocket error");
        close();
        Q_EMIT failed(reason);
    });
    _socket->open(QNetworkRequest(url));
}

void QtWebSocketTransport::send(const QList<EngineIo::Packet> &packets)
{
    // Packets given before the handshake completes or after close() are dropped, not queued.
    if (!_socket || !_open)
        return;
    for (const auto &packet : packets)
        _socket->sendTextMessage(QString::fromUtf8(EngineIo::encode(packet)));
}

void QtWebSocketTransport::close()
{
    if (!_socket)
        return;
    // Clearing the member and cutting the connections first keeps the socket's own disconnected
    // signal from being reported as a failure, and makes a second close() do nothing.
    QWebSocket *socket = std::exchange(_socket, nullptr);
    socket->disconnect(this);
    // An established connection gets the closing handshake; one still connecting is simply
    // aborted.
    if (std::exchange(_open, false))
        socket->close();
    else
        socket->abort();
    // Deletion waits for the event loop, since close() may be running inside a signal of this very
    // socket.
    socket->deleteLater();
}

extern "C" Q_DECL_EXPORT EngineIoTransport *tunzoCreateWebSocketTransport(const EngineIoEndpoint &endpoint,
                                                                          QObject *parent)
{
    return new QtWebSocketTransport(endpoint, parent);
}
