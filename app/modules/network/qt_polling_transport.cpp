/*
 * Runs two request loops: a GET whose answer is decoded, emitted packet by packet and followed by
 * the next GET, and a POST that empties the outbox and, once finished, sends what gathered
 * meanwhile. Both loops look at the closed flag and the pending pause callback when a reply ends,
 * so that is where a pause takes hold. A pause lets the requests in flight end and reports once
 * neither is left; resuming restarts both loops. A failed reply closes the transport for good
 * before the failure is announced.
 */
#include "modules/network/qt_polling_transport.h"

#include "modules/network/same_origin_network.h"
#include "modules/network/single_send.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace
{

bool succeeded(QNetworkReply *reply)
{
    // Only 200 passes: a reply without a network error but with status 204 still fails the
    // transport.
    return reply->error() == QNetworkReply::NoError &&
           reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

QString failureOf(QNetworkReply *reply)
{
    return SameOriginNetworkAccessManager::leftOrigin(reply) ? QStringLiteral("redirected to another host")
                                                             : reply->errorString();
}

} // namespace

QtPollingTransport::QtPollingTransport(EngineIoEndpoint endpoint, QNetworkAccessManager *network,
                                       QObject *parent)
    : EngineIoTransport(std::move(endpoint), parent), _network(network)
{
}

QNetworkAccessManager *QtPollingTransport::sharedNetwork(QObject *owner)
{
    // Direct children only, so a manager belonging to an object deeper under the owner is not
    // taken for the shared one.
    auto *network = owner->findChild<SameOriginNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly);
    return network ? network : new SameOriginNetworkAccessManager(owner);
}

QtPollingTransport::~QtPollingTransport()
{
    close();
}

void QtPollingTransport::open()
{
    poll();
}

void QtPollingTransport::poll()
{
    if (_closed || _pauseDone)
        return;
    // A changing "t" keeps caches and proxies from answering a poll with an earlier response.
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch(), 36) + QLatin1Char('.') +
                          QString::number(++_requestCount, 36);
    // The count after the dot keeps two stamps of the same millisecond apart; it is in base 36, so
    // the 36th poll ends in ".10".
    QNetworkRequest request(requestUrl({{QStringLiteral("t"), stamp}}));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = _network->get(request);
    _pollReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onPollFinished(reply); });
}

void QtPollingTransport::onPollFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (_pollReply == reply)
        _pollReply = nullptr;
    if (_closed)
        return;
    if (!succeeded(reply)) {
        fail(QStringLiteral("xhr poll error: ") + failureOf(reply));
        return;
    }
    const auto packets = EngineIo::decodePayload(reply->readAll());
    if (!packets) {
        fail(QStringLiteral("parse error"));
        return;
    }
    // A slot may delete or close the transport, so both are checked after the signals, the pointer
    // first because reading _closed needs a living object.
    QPointer<QtPollingTransport> self(this);
    if (!_open) {
        _open = true;
        Q_EMIT opened();
    }
    for (const auto &packet : *packets) {
        if (!self || _closed)
            return;
        Q_EMIT packetReceived(packet);
    }
    if (!self || _closed)
        return;
    if (_pauseDone)
        finishPauseIfIdle();
    else
        poll();
}

void QtPollingTransport::send(const QList<EngineIo::Packet> &packets)
{
    if (_closed)
        return;
    _outbox << packets;
    flush();
}

void QtPollingTransport::flush()
{
    if (_postReply || _outbox.isEmpty() || _sid.isEmpty())
        return;
    QNetworkRequest request(requestUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain;charset=UTF-8"));
    // Packets go out once: a dropped post fails the transport instead of delivering them twice.
    QNetworkReply *reply =
        sendRequestBody(*_network, request, "POST", EngineIo::encodePayload(std::exchange(_outbox, {})));
    _postReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onPostFinished(reply); });
}

void QtPollingTransport::onPostFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (_postReply == reply)
        _postReply = nullptr;
    if (_closed)
        return;
    if (!succeeded(reply)) {
        fail(QStringLiteral("xhr post error: ") + failureOf(reply));
        return;
    }
    if (_pauseDone)
        finishPauseIfIdle();
    else
        flush();
}

void QtPollingTransport::pause(std::function<void()> done)
{
    _pauseDone = std::move(done);
    finishPauseIfIdle();
}

void QtPollingTransport::resume()
{
    if (_closed)
        return;
    _pauseDone = nullptr;
    // A poll still waiting from before the pause is kept; starting another would leave two GETs
    // running side by side.
    if (!_pollReply)
        poll();
    flush();
}

void QtPollingTransport::finishPauseIfIdle()
{
    if (_pollReply || _postReply || !_pauseDone)
        return;
    // The member is emptied before the call, so a callback that resumes or pauses again does not
    // find the old pause still pending.
    std::exchange(_pauseDone, nullptr)();
}

void QtPollingTransport::close()
{
    if (_closed)
        return;
    _closed = true;
    _open = false;
    _pauseDone = nullptr;
    // The poll is abandoned; a POST still in flight (the close packet) is left to finish on its own.
    if (_pollReply) {
        // abort() emits finished; disconnected first, it cannot re-enter onPollFinished, so the
        // deletion that slot would schedule is done here.
        _pollReply->disconnect(this);
        _pollReply->abort();
        _pollReply->deleteLater();
    }
    if (_postReply) {
        QNetworkReply *post = _postReply;
        post->disconnect(this);
        connect(post, &QNetworkReply::finished, post, &QObject::deleteLater);
    }
}

void QtPollingTransport::fail(const QString &reason)
{
    // Closing first lets a slot of failed() find the transport closed, and emitting last leaves no
    // member access after a slot that deletes it.
    close();
    Q_EMIT failed(reason);
}

extern "C" Q_DECL_EXPORT EngineIoTransport *
tunzoCreatePollingTransport(const EngineIoEndpoint &endpoint, QObject *connectionOwner, QObject *parent)
{
    return new QtPollingTransport(endpoint, QtPollingTransport::sharedNetwork(connectionOwner), parent);
}
