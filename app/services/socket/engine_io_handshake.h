#pragma once
// The Engine.IO open packet's data: the session id, the transports the session may move to, and the
// server's ping timing. The timing is clamped to a range the liveness timer can hold, so that a server's
// huge or negative values can neither overflow the timer nor switch it off.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace EngineIo
{

struct Handshake {
    // The longest ping interval or ping time-out taken; their sum still fits the timer.
    static constexpr int maxPingMs = 10 * 60 * 1000;

    QString sid;
    QStringList upgrades;
    int pingIntervalMs = 25000;
    int pingTimeoutMs = 20000;

    // How long the session stays alive without a ping.
    int livenessMs() const { return pingIntervalMs + pingTimeoutMs; }
};

// Nullopt when the data is no JSON object with a text "sid". Missing or non-numeric timing keeps the
// defaults; numbers are clamped to 0..Handshake::maxPingMs.
std::optional<Handshake> parseHandshake(const QByteArray &data);

} // namespace EngineIo
