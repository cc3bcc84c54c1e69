#pragma once
// Connect and receive time-outs and an overall deadline for one network reply. Until the request has gone
// out (the connection is up) the connect time-out runs; from then on the receive time-out runs and starts
// again whenever data moves, so a slow but steady answer or upload is not cut by it. The deadline counts
// from the start and never starts again: an answer that trickles in a byte at a time ends there. When a
// limit is reached the reply is aborted and `expired()` tells which time-out it counts as.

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
    // Becomes a child of `reply`. A zero time-out or deadline means no limit.
    ReplyWatchdog(QNetworkReply *reply, std::chrono::milliseconds connectTimeout,
                  std::chrono::milliseconds receiveTimeout, std::chrono::milliseconds deadline);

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
    QTimer _deadline;
    std::optional<HttpFailureKind> _expired;
};
