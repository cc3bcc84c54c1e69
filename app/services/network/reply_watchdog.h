#pragma once
// Connect and receive time-outs for one network reply. Until the request has gone out (the connection is
// up) the connect time-out runs; from then on the receive time-out runs and starts again whenever data
// moves, so a slow but steady answer or upload is never cut. When a time-out fires the reply is aborted
// and `expired()` tells which one it was.

#include "services/network/http_exception.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

class QNetworkReply;

class ReplyWatchdog : public QObject
{
    Q_OBJECT
public:
    // Becomes a child of `reply`. A zero time-out means no limit.
    ReplyWatchdog(QNetworkReply *reply, std::chrono::milliseconds connectTimeout,
                  std::chrono::milliseconds receiveTimeout);

    std::optional<HttpFailureKind> expired() const { return _expired; }
    // The request went out or data moved at least once.
    bool trafficSeen() const { return _connected; }

private:
    // The request went out or data moved: the connection is up, the receive limit counts from now.
    void onTraffic();
    void restart(std::chrono::milliseconds timeout);
    void fire();

    QNetworkReply *_reply;
    std::chrono::milliseconds _receiveTimeout;
    bool _connected = false;
    QTimer _timer;
    std::optional<HttpFailureKind> _expired;
};
