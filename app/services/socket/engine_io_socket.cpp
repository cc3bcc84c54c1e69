/*
 * Runs one session over replaceable transports. open tries the listed transports in turn until a
 * handshake arrives; from then on packets flow through onPacket, and write sends them on the
 * current transport. If the session runs on long-polling, a websocket may be probed beside it and
 * swapped in, with outgoing packets held in _held during the switch. Every ending goes through
 * dropTransports, which clears both transports and whatever is still held.
 */
#include "services/socket/engine_io_socket.h"

#include "services/socket/polling_transport.h"
#include "services/socket/websocket_transport.h"

#include <QTimer>

EngineIoSocket::EngineIoSocket(Options options, QObject *connectionOwner, QObject *parent)
    : QObject(parent), _options(std::move(options)), _connectionOwner(connectionOwner),
      _pingTimer(new QTimer(this))
{
    _pingTimer->setSingleShot(true);
    connect(_pingTimer, &QTimer::timeout, this, [this] { onClose(QStringLiteral("ping timeout")); });
}

EngineIoSocket::~EngineIoSocket()
{
    dropTransports();
}

QString EngineIoSocket::transportName() const
{
    return _transport ? _transport->name() : QString();
}

void EngineIoSocket::open()
{
    if (_state != State::Closed)
        return;
    if (_options.transports.isEmpty()) {
        Q_EMIT openFailed(QStringLiteral("no transports available"));
        return;
    }
    _state = State::Opening;
    tryTransport(0);
}

EngineIoTransport *EngineIoSocket::makeTransport(const QString &name)
{
    if (name == QLatin1String("websocket"))
        return createWebSocketTransport(_options.endpoint, this);
    return createPollingTransport(_options.endpoint, _connectionOwner, this);
}

void EngineIoSocket::tryTransport(int index)
{
    _transportIndex = index;
    EngineIoTransport *transport = makeTransport(_options.transports.at(index));
    attach(transport);
    // The handlers ignore a transport that is not the current one, so it has to be attached and
    // stored before open, or a signal emitted during open would be lost.
    _transport = transport;
    transport->open();
}

void EngineIoSocket::attach(EngineIoTransport *transport)
{
    connect(transport, &EngineIoTransport::packetReceived, this,
            [this, transport](const EngineIo::Packet &p) {
                // Comparing with the current transport discards late signals from one that was
                // already replaced but not yet deleted.
                if (transport == _transport)
                    onPacket(p);
            });
    connect(transport, &EngineIoTransport::failed, this, [this, transport](const QString &reason) {
        if (transport == _transport)
            onTransportFailed(reason);
    });
}

void EngineIoSocket::onTransportFailed(const QString &reason)
{
    if (_state == State::Opening) {
        // Not open yet: the next transport in the list gets its turn (websocket refused → long-polling).
        _transport->deleteLater();
        _transport = nullptr;
        // With two transports, a failure at index 0 tries index 1; a failure there finds 2 < 2
        // false and reports openFailed with that last reason.
        if (_transportIndex + 1 < _options.transports.size()) {
            tryTransport(_transportIndex + 1);
            return;
        }
        _state = State::Closed;
        Q_EMIT openFailed(reason);
        return;
    }
    // An open session is not moved to another transport: it ends, and the detailed reason is
    // reduced to one of two fixed texts.
    onClose(reason.startsWith(QLatin1String("transport close")) ? QStringLiteral("transport close")
                                                                : QStringLiteral("transport error"));
}

void EngineIoSocket::onPacket(const EngineIo::Packet &packet)
{
    switch (packet.type) {
    case EngineIo::PacketType::Open:
        onHandshake(packet.data);
        break;
    case EngineIo::PacketType::Ping:
        // Only a server ping, or the handshake, restarts the countdown; ordinary messages do not
        // extend it.
        resetPingTimer();
        write({EngineIo::Packet::of(EngineIo::PacketType::Pong)});
        break;
    case EngineIo::PacketType::Message:
        if (_state == State::Open)
            Q_EMIT messageReceived(packet.data, packet.binary);
        break;
    case EngineIo::PacketType::Close:
        onClose(QStringLiteral("transport close"));
        break;
    case EngineIo::PacketType::Pong:
    case EngineIo::PacketType::Upgrade:
    case EngineIo::PacketType::Noop:
        break;
    }
}

void EngineIoSocket::onHandshake(const QByteArray &data)
{
    if (_state != State::Opening)
        return;
    std::optional<EngineIo::Handshake> handshake = EngineIo::parseHandshake(data);
    if (!handshake) {
        // The transport itself has not failed here, so it is closed first; the failure path then
        // gives the next listed transport its turn.
        _transport->close();
        onTransportFailed(QStringLiteral("parse error"));
        return;
    }
    _handshake = std::move(*handshake);
    _transport->setSid(_handshake.sid);
    // The state must be Open before opened is emitted, because write drops everything in other
    // states and a listener may send at once.
    _state = State::Open;
    resetPingTimer();

    // A listener of opened may close or delete this object. The guarded pointer is tested first,
    // so no member is read after deletion.
    QPointer<EngineIoSocket> self(this);
    Q_EMIT opened();
    if (!self || _state != State::Open)
        return;
    // An upgrade needs the caller's consent twice, in the upgrade option and in the transport
    // list, as well as the server's offer.
    if (_options.upgrade && _transport->name() == QLatin1String("polling") &&
        _handshake.upgrades.contains(QLatin1String("websocket")) &&
        _options.transports.contains(QLatin1String("websocket")))
        probe();
}

void EngineIoSocket::resetPingTimer()
{
    // Starting a running timer restarts it. With the default timing the session may go 25000 +
    // 20000 = 45000 ms without a ping.
    _pingTimer->start(_handshake.livenessMs());
}

void EngineIoSocket::send(const QByteArray &message)
{
    write({EngineIo::Packet::of(EngineIo::PacketType::Message, message)});
}

void EngineIoSocket::write(const QList<EngineIo::Packet> &packets)
{
    // Anything written before the session opens or after it ends is dropped, not kept for later.
    if (_state != State::Open || !_transport)
        return;
    if (_upgrading) {
        // Long-polling is paused and the websocket has not taken over yet, so packets wait here in
        // order, pongs included.
        _held << packets;
        return;
    }
    _transport->send(packets);
}

// The upgrade: a websocket joins the session and is tested with a "probe" ping; when the server answers,
// long-polling is paused (the server ends its pending poll) and the websocket takes over with an upgrade
// packet. Any failure on the way leaves the session on long-polling.
void EngineIoSocket::probe()
{
    EngineIoTransport *probe = makeTransport(QStringLiteral("websocket"));
    probe->setSid(_handshake.sid);
    _probe = probe;
    connect(probe, &EngineIoTransport::opened, this, [this, probe] {
        if (probe == _probe)
            probe->send({EngineIo::Packet::of(EngineIo::PacketType::Ping, QByteArrayLiteral("probe"))});
    });
    connect(probe, &EngineIoTransport::packetReceived, this, [this, probe](const EngineIo::Packet &packet) {
        if (probe != _probe || _upgrading)
            return;
        if (packet.type != EngineIo::PacketType::Pong || packet.data != "probe") {
            abandonProbe();
            return;
        }
        // Set before pause, because pause may run its callback at once and because packets written
        // from now on must be held.
        _upgrading = true;
        _transport->pause([this] { finishUpgrade(); });
    });
    connect(probe, &EngineIoTransport::failed, this, [this, probe](const QString &) {
        if (probe == _probe)
            abandonProbe();
    });
    probe->open();
}

void EngineIoSocket::finishUpgrade()
{
    // The probe may have failed or the session may have ended while the pause was completing;
    // abandonProbe then does nothing for parts already cleaned up.
    if (!_probe || _state != State::Open) {
        abandonProbe();
        return;
    }
    EngineIoTransport *polling = _transport;
    EngineIoTransport *websocket = _probe;
    _probe = nullptr;
    // Removes the probe handlers before attach installs the ordinary ones; otherwise each packet
    // would reach both sets.
    websocket->disconnect(this);
    attach(websocket);
    _transport = websocket;
    // The upgrade packet goes out before the held ones, since it is what tells the server to
    // switch to this websocket.
    websocket->send({EngineIo::Packet::of(EngineIo::PacketType::Upgrade)});
    polling->close();
    polling->deleteLater();
    // Cleared before the write, which would otherwise put the held packets straight back into
    // _held.
    _upgrading = false;
    write(std::exchange(_held, {}));
}

void EngineIoSocket::abandonProbe()
{
    if (_probe) {
        _probe->close();
        _probe->deleteLater();
        _probe = nullptr;
    }
    if (_upgrading) {
        _upgrading = false;
        // Polling resumes before the held packets are written, so they leave on a transport that
        // is active again.
        if (_transport)
            _transport->resume();
        write(std::exchange(_held, {}));
    }
}

void EngineIoSocket::close()
{
    // The close packet is skipped during an upgrade, when the current transport is paused.
    if (_state == State::Open && _transport && !_upgrading)
        _transport->send({EngineIo::Packet::of(EngineIo::PacketType::Close)});
    _state = State::Closed;
    _pingTimer->stop();
    dropTransports();
}

void EngineIoSocket::onClose(const QString &reason)
{
    if (_state == State::Closed)
        return;
    // Remembered before the state changes, as it decides between closed and openFailed. The signal
    // comes last, so a listener finds the session fully cleared and may call open again.
    const bool wasOpen = _state == State::Open;
    _state = State::Closed;
    _pingTimer->stop();
    dropTransports();
    if (wasOpen)
        Q_EMIT closed(reason);
    else
        Q_EMIT openFailed(reason);
}

void EngineIoSocket::dropTransports()
{
    _upgrading = false;
    _held.clear();
    for (EngineIoTransport *transport : {_probe.data(), _transport.data()}) {
        if (!transport)
            continue;
        // Disconnecting first keeps signals of the closing transport away from this object.
        // Deletion is deferred because this can run inside a handler of that same transport.
        transport->disconnect(this);
        transport->close();
        transport->deleteLater();
    }
    _probe = nullptr;
    _transport = nullptr;
}
