#pragma once
// Engine.IO over HTTP long-polling: one GET always waiting for the server's packets, POSTs for ours
// (one at a time; packets sent meanwhile go out together in the next one). The module's entry
// `tunzoCreatePollingTransport` makes one.

#include "services/socket/engine_io_transport.h"

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

class QtPollingTransport : public EngineIoTransport
{
    Q_OBJECT
public:
    // `network` outlives the transport: a POST still in flight when it closes finishes on its own.
    QtPollingTransport(EngineIoEndpoint endpoint, QNetworkAccessManager *network, QObject *parent);
    ~QtPollingTransport() override;

    // The manager the transports of `owner` share, made as its child by the first of them.
    static QNetworkAccessManager *sharedNetwork(QObject *owner);

    QString name() const override { return QStringLiteral("polling"); }
    void open() override;
    void send(const QList<EngineIo::Packet> &packets) override;
    void close() override;
    void pause(std::function<void()> done) override;
    void resume() override;

private:
    void poll();
    void onPollFinished(QNetworkReply *reply);
    void flush();
    void onPostFinished(QNetworkReply *reply);
    void fail(const QString &reason);
    void finishPauseIfIdle();

    QNetworkAccessManager *_network;
    QPointer<QNetworkReply> _pollReply;
    QPointer<QNetworkReply> _postReply;
    QList<EngineIo::Packet> _outbox;
    bool _open = false;
    bool _closed = false;
    std::function<void()> _pauseDone;
    quint64 _requestCount = 0;
};
