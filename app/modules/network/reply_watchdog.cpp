/*
 * One timer carries the connect limit and then, restarted by each sign of traffic, the receive
 * limit; a second one carries the deadline. Both end in the same slot, which records the kind of
 * failure and aborts the reply.
 */
#include "modules/network/reply_watchdog.h"

#include <QNetworkReply>

ReplyWatchdog::ReplyWatchdog(QNetworkReply *reply, std::chrono::milliseconds connectTimeout,
                             std::chrono::milliseconds receiveTimeout, std::chrono::milliseconds deadline)
    : QObject(reply), _reply(reply), _receiveTimeout(receiveTimeout)
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &ReplyWatchdog::fire);
    _deadline.setSingleShot(true);
    connect(&_deadline, &QTimer::timeout, this, &ReplyWatchdog::fire);
    connect(reply, &QNetworkReply::finished, &_deadline, &QTimer::stop);
    if (deadline.count() > 0)
        _deadline.start(deadline);
    connect(reply, &QNetworkReply::requestSent, this, &ReplyWatchdog::onTraffic);
    connect(reply, &QNetworkReply::encrypted, this, &ReplyWatchdog::onTraffic);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatchdog::onTraffic);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyWatchdog::onTraffic);
    connect(reply, &QNetworkReply::downloadProgress, this, &ReplyWatchdog::onTraffic);
    // A progress report with nothing sent yet proves no connection, so it must not end the connect
    // limit.
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
        if (sent > 0)
            onTraffic();
    });
    connect(reply, &QNetworkReply::finished, &_timer, &QTimer::stop);
    restart(connectTimeout);
}

void ReplyWatchdog::onTraffic()
{
    _connected = true;
    restart(_receiveTimeout);
}

void ReplyWatchdog::restart(std::chrono::milliseconds timeout)
{
    // Stopping matters at the first traffic: with a receive limit of zero, the connect timer would
    // otherwise still run out.
    if (timeout.count() <= 0) {
        _timer.stop();
        return;
    }
    _timer.start(timeout);
}

void ReplyWatchdog::fire()
{
    if (_reply->isFinished())
        return;
    // Set before abort(), which emits finished, so its slots can read the kind; a deadline met
    // before any traffic counts as a connection time-out.
    _expired = _connected ? HttpFailureKind::receiveTimeout : HttpFailureKind::connectionTimeout;
    _reply->abort();
}
