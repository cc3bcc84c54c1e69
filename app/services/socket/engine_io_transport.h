#pragma once
// One way of carrying Engine.IO packets: a websocket or HTTP long-polling. The Engine.IO socket owns one
// transport at a time (two during an upgrade) and decides what a failure means.

#include "services/socket/engine_io_packet.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

using QueryItems = QList<QPair<QString, QString>>;

struct EngineIoEndpoint {
    QUrl url;         // http(s)://host:port/socket.io/ (the path of the Engine.IO server)
    QueryItems query; // the caller's parameters, sent with every request
};

class EngineIoTransport : public QObject
{
    Q_OBJECT
public:
    EngineIoTransport(EngineIoEndpoint endpoint, QObject *parent)
        : QObject(parent), _endpoint(std::move(endpoint))
    {
    }

    virtual QString name() const = 0;
    // Starts the transport: a handshake without a session id, or joins the session set by setSid.
    virtual void open() = 0;
    virtual void send(const QList<EngineIo::Packet> &packets) = 0;
    // Tears the transport down at once; no signal follows.
    virtual void close() = 0;
    // Stops receiving (for an upgrade): `done` runs once no request is in flight any more.
    virtual void pause(std::function<void()> done) { done(); }
    // Receives again after a pause (an upgrade that did not complete).
    virtual void resume() {}

    void setSid(const QString &sid) { _sid = sid; }
    QString sid() const { return _sid; }

    // The request address: the endpoint with its query, EIO=4, the transport and the session id. Every
    // key and value is percent-encoded, "+" included, so the server reads back exactly what was given.
    QUrl requestUrl(const QueryItems &extra = {}) const;

Q_SIGNALS:
    void opened();
    void packetReceived(const EngineIo::Packet &packet);
    // The transport could not open or has broken; it is dead afterwards.
    void failed(const QString &reason);

protected:
    EngineIoEndpoint _endpoint;
    QString _sid;
};
