/*
 * Runs a Socket.IO session over one Engine.IO connection at a time. openEngine() dials, a Connect
 * packet goes out once the engine opens, and the server's Connect reply makes the client
 * connected; text frames pass through handleText(), and binary frames complete the packet waiting
 * for them. Unless retries are off, a failed or lost connection leads to scheduleReconnect(),
 * whose timer calls openEngine() again. `_skipReconnect` blocks that path until open() clears it.
 * Handlers may delete or reopen the client, so state is settled before a signal and checked again
 * after it.
 */
#include "services/socket/socket_io_client.h"

#include "core/utils/clock.h"
#include "platform/dev_log.h"
#include "services/socket/engine_io_socket.h"
#include "services/socket/socket_io_packet.h"

#include <QTimer>
#include <QUrlQuery>

namespace
{

// Keys in `extra` replace every pair of that name from the address: "a=1&a=2" with an extra a=3
// leaves only a=3.
QueryItems mergedQuery(const QUrl &uri, const QueryItems &extra)
{
    QueryItems items;
    for (const auto &[key, value] : QUrlQuery(uri).queryItems(QUrl::FullyDecoded))
        items << qMakePair(key, value);
    for (const auto &item : extra) {
        items.removeIf([&](const auto &existing) { return existing.first == item.first; });
        items << item;
    }
    return items;
}

} // namespace

// The address's path becomes the namespace, so "/guest" is joined through the Connect packet while
// requests go to `_options.path`; an empty path means "/". The later initialisers read `_options`,
// since `options` has been moved from.
SocketIoClient::SocketIoClient(const QUrl &uri, SocketIoOptions options, QObject *parent)
    : QObject(parent), _uri(uri), _options(std::move(options)), _query(mergedQuery(uri, _options.query)),
      _nsp(uri.path().isEmpty() ? QStringLiteral("/") : uri.path()), _connectTimer(new QTimer(this)),
      _reconnectTimer(new QTimer(this)),
      _backoff(_options.reconnectionDelayMs, _options.reconnectionDelayMaxMs, _options.randomizationFactor)
{
    _connectTimer->setSingleShot(true);
    // The limit covers both the engine's opening and the server's Connect reply, as on success
    // only onConnectPacket() stops it.
    connect(_connectTimer, &QTimer::timeout, this, [this] {
        closeEngine();
        onOpenFailed(Json{{"message", "timeout"}});
    });
    _reconnectTimer->setSingleShot(true);
    connect(_reconnectTimer, &QTimer::timeout, this, [this] {
        QPointer<SocketIoClient> self(this);
        // nextDelayMs() has already counted this attempt, so the first retry reports 1. A handler
        // may delete the client, close it or open it itself, hence the three checks.
        Q_EMIT reconnectAttempt(_backoff.attempts());
        if (self && !_skipReconnect && !_engine)
            openEngine();
    });
    if (_options.autoConnect)
        open();
}

SocketIoClient::~SocketIoClient()
{
    _skipReconnect = true;
    closeEngine();
}

bool SocketIoClient::isActive() const
{
    return _engine || _reconnectTimer->isActive();
}

QString SocketIoClient::transportName() const
{
    return _engine ? _engine->transportName() : QString();
}

// While a retry is waiting this does nothing, so the retry keeps its time.
void SocketIoClient::open()
{
    if (isActive())
        return;
    _skipReconnect = false;
    openEngine();
}

void SocketIoClient::close()
{
    _skipReconnect = true;
    _reconnecting = false;
    _backoff.reset();
    _reconnectTimer->stop();
    _connectTimer->stop();
    if (_engine && _connected)
        _engine->send(SocketIo::encode(SocketIo::Packet::of(SocketIo::PacketType::Disconnect, _nsp)));
    closeEngine();
    // closeEngine() has cut the engine's signals, so onEngineClosed() will not run and the signal
    // is emitted here.
    if (_connected) {
        _connected = false;
        _id.clear();
        Q_EMIT disconnected(QStringLiteral("io client disconnect"));
    }
}

void SocketIoClient::openEngine()
{
    EngineIoSocket::Options options;
    options.endpoint.url = _uri.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    options.endpoint.url.setPath(_options.path);
    options.endpoint.query = _query;
    options.transports = _options.transports;
    options.upgrade = _options.upgrade;

    auto *engine = new EngineIoSocket(std::move(options), this, this);
    _engine = engine;
    connect(engine, &EngineIoSocket::opened, this, &SocketIoClient::onEngineOpened);
    connect(engine, &EngineIoSocket::messageReceived, this, &SocketIoClient::onEngineMessage);
    connect(engine, &EngineIoSocket::closed, this, &SocketIoClient::onEngineClosed);
    connect(engine, &EngineIoSocket::openFailed, this, [this](const QString &reason) {
        // This attempt is over: its time limit must not end a later one, nor start a round of its own.
        _connectTimer->stop();
        closeEngine();
        onOpenFailed(Json{{"message", reason.toStdString()}});
    });
    if (_options.timeoutMs > 0)
        _connectTimer->start(_options.timeoutMs);
    engine->open();
}

void SocketIoClient::onEngineOpened()
{
    _engine->send(SocketIo::encode(SocketIo::Packet::of(SocketIo::PacketType::Connect, _nsp)));
}

void SocketIoClient::onEngineMessage(const QByteArray &data, bool binary)
{
    if (!binary) {
        handleText(data);
        return;
    }
    // No header is waiting, for instance after a packet was dropped, so its remaining frames are
    // ignored.
    if (_pendingAttachments == 0)
        return;
    _attachmentBytes += data.size();
    if (_attachmentBytes > _options.maxAttachmentBytes) {
        dropPendingBinary(QStringLiteral("its attachments exceed ") +
                          QString::number(_options.maxAttachmentBytes) + QStringLiteral(" bytes"));
        return;
    }
    _attachments << data;
    if (_attachments.size() < _pendingAttachments)
        return;
    // What delivery needs is moved to locals and the pending state cleared first, because a
    // handler may delete the client.
    Json payload = std::exchange(_pendingBinary, nullptr);
    const bool isEvent = _pendingIsEvent;
    const bool complete = SocketIo::reconstruct(payload, _attachments);
    clearPendingBinary();
    if (isEvent && complete)
        deliverEvent(payload);
}

void SocketIoClient::handleText(const QByteArray &text)
{
    const auto packet = SocketIo::decode(text);
    if (!packet || packet->nsp != _nsp)
        return;
    switch (packet->type) {
    case SocketIo::PacketType::Connect:
        onConnectPacket(packet->data);
        break;
    case SocketIo::PacketType::ConnectError:
        // The server refused this namespace: no automatic retry (as in the reference client).
        _skipReconnect = true;
        _reconnecting = false;
        _backoff.reset();
        _connectTimer->stop();
        closeEngine();
        Q_EMIT connectError(packet->data.is_object() ? packet->data : Json{{"message", packet->data}});
        break;
    case SocketIo::PacketType::Disconnect:
        onServerDisconnect();
        break;
    case SocketIo::PacketType::Event:
        if (_connected)
            deliverEvent(packet->data);
        break;
    case SocketIo::PacketType::BinaryEvent:
    case SocketIo::PacketType::BinaryAck:
        clearPendingBinary();
        if (packet->attachments > _options.maxAttachments) {
            dropPendingBinary(QString::number(packet->attachments) +
                              QStringLiteral(" attachments declared, at most ") +
                              QString::number(_options.maxAttachments) + QStringLiteral(" taken"));
            break;
        }
        _pendingBinary = packet->data;
        // An acknowledgement collects its frames as well, but is discarded when complete; so is an
        // event whose header came before the connected state.
        _pendingIsEvent = _connected && packet->type == SocketIo::PacketType::BinaryEvent;
        _pendingAttachments = packet->attachments;
        // With none declared, as in 50-["ping"], no binary frame will come to trigger delivery, so
        // it happens here.
        if (_pendingAttachments == 0) {
            const Json payload = std::exchange(_pendingBinary, nullptr);
            const bool isEvent = _pendingIsEvent;
            clearPendingBinary();
            if (isEvent)
                deliverEvent(payload);
        }
        break;
    case SocketIo::PacketType::Ack:
        break;
    }
}

// The backoff is read, not reset: a server that accepts and soon drops connections keeps raising
// the count, which onEngineClosed() resets after a steady one. A repeated Connect is ignored.
void SocketIoClient::onConnectPacket(const Json &data)
{
    if (_connected)
        return;
    _connectTimer->stop();
    _connected = true;
    _id = data.is_object() && data.contains("sid") && data["sid"].is_string()
              ? QString::fromStdString(data["sid"].get<std::string>())
              : QString();
    const bool wasReconnecting = std::exchange(_reconnecting, false);
    const int attempts = _backoff.attempts();
    _connectedAt = AppClock::now();
    QPointer<SocketIoClient> self(this);
    if (wasReconnecting)
        Q_EMIT reconnected(attempts);
    if (self)
        Q_EMIT connected(data);
}

void SocketIoClient::deliverEvent(const Json &packetData)
{
    SocketIo::Packet packet;
    packet.data = packetData;
    if (auto event = SocketIo::eventOf(packet))
        Q_EMIT eventReceived(event->name, event->data);
}

// Also the end of a server disconnect. An engine that closes before the connected state emits no
// `disconnected`, yet is still retried.
void SocketIoClient::onEngineClosed(const QString &reason)
{
    _connectTimer->stop();
    closeEngine();
    clearPendingBinary();
    // By default a 25 s connection restarts the base delay at 1000 ms; after a 5 s one with three
    // attempts counted it is 8000 ms, before the random shift and the 5000 ms cap.
    const bool wasConnected = std::exchange(_connected, false);
    _id.clear();
    // Only a connection that lasted starts the delays afresh: a server that ends every connection at once
    // is dialled less and less often.
    if (wasConnected && _connectedAt.msecsTo(AppClock::now()) >= _options.steadyConnectionMs)
        _backoff.reset();
    QPointer<SocketIoClient> self(this);
    if (wasConnected)
        Q_EMIT disconnected(reason);
    if (self && _options.reconnection && !_skipReconnect)
        scheduleReconnect();
}

void SocketIoClient::onServerDisconnect()
{
    // Closed by the server on purpose: reconnected only when the options ask for it.
    if (!_options.reconnectAfterServerDisconnect)
        _skipReconnect = true;
    onEngineClosed(QStringLiteral("io server disconnect"));
}

void SocketIoClient::onOpenFailed(const Json &error)
{
    QPointer<SocketIoClient> self(this);
    Q_EMIT connectError(error);
    if (self && _options.reconnection && !_skipReconnect)
        scheduleReconnect();
}

// The first open() is not counted: with a limit of 3, the third failed retry leads to
// reconnectFailed(), and a limit of 0 gives up at once. An engine already present means a handler
// reopened the client.
void SocketIoClient::scheduleReconnect()
{
    if (_reconnectTimer->isActive() || _engine)
        return;
    if (_options.reconnectionAttempts >= 0 && _backoff.attempts() >= _options.reconnectionAttempts) {
        // Final: nothing but open() starts another attempt.
        _skipReconnect = true;
        _connectTimer->stop();
        _backoff.reset();
        _reconnecting = false;
        Q_EMIT reconnectFailed();
        return;
    }
    _reconnecting = true;
    _reconnectTimer->start(_backoff.nextDelayMs());
}

// `_engine` is cleared and its signals cut before close(), so closing cannot re-enter
// onEngineClosed(). Deletion is deferred because this can run inside one of the engine's own
// signals.
void SocketIoClient::closeEngine()
{
    if (!_engine)
        return;
    EngineIoSocket *engine = _engine;
    _engine = nullptr;
    engine->disconnect(this);
    engine->close();
    engine->deleteLater();
}

void SocketIoClient::clearPendingBinary()
{
    _pendingBinary = nullptr;
    _pendingIsEvent = false;
    _pendingAttachments = 0;
    _attachments.clear();
    _attachmentBytes = 0;
}

void SocketIoClient::dropPendingBinary(const QString &why)
{
    devLog(QStringLiteral("⚠️ Socket packet dropped: ") + why);
    clearPendingBinary();
}
