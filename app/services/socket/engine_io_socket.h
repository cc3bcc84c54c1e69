#pragma once
// An Engine.IO protocol 4 session: opens the first transport that works (in the order given), answers the
// server's pings, closes when a ping is overdue, and upgrades from long-polling to a websocket when the
// server offers it.

#include "services/socket/engine_io_handshake.h"
#include "services/socket/engine_io_transport.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QTimer;

class EngineIoSocket : public QObject
{
    Q_OBJECT
public:
    struct Options {
        EngineIoEndpoint endpoint;
        QStringList transports{QStringLiteral("websocket"), QStringLiteral("polling")};
        bool upgrade = true;
    };

    // Long-polling shares the connections of `connectionOwner` (services/socket/polling_transport.h).
    EngineIoSocket(Options options, QObject *connectionOwner, QObject *parent = nullptr);
    ~EngineIoSocket() override;

    void open();
    // Sends the close packet and drops the session; no signal follows.
    void close();
    // Sends one text message packet.
    void send(const QByteArray &message);

    bool isOpen() const { return _state == State::Open; }
    QString sid() const { return _handshake.sid; }
    QString transportName() const;

Q_SIGNALS:
    void opened();
    void messageReceived(const QByteArray &data, bool binary);
    // An open session ended: "transport close", "transport error", "ping timeout", "parse error"…
    void closed(const QString &reason);
    // No transport could open a session.
    void openFailed(const QString &reason);

private:
    enum class State { Closed, Opening, Open };

    EngineIoTransport *makeTransport(const QString &name);
    void tryTransport(int index);
    void attach(EngineIoTransport *transport);
    void onPacket(const EngineIo::Packet &packet);
    void onHandshake(const QByteArray &data);
    void onTransportFailed(const QString &reason);
    void write(const QList<EngineIo::Packet> &packets);
    void resetPingTimer();
    void probe();
    void abandonProbe();
    void finishUpgrade();
    void onClose(const QString &reason);
    void dropTransports();

    Options _options;
    QObject *_connectionOwner;
    State _state = State::Closed;
    int _transportIndex = 0;
    QPointer<EngineIoTransport> _transport;
    QPointer<EngineIoTransport> _probe;
    bool _upgrading = false;
    QList<EngineIo::Packet> _held; // written while the transports are being switched
    EngineIo::Handshake _handshake;
    QTimer *_pingTimer;
};
