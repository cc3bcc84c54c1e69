#include "services/socket/engine_io_handshake.h"

#include "core/models/bounded_json.h"

#include <algorithm>

namespace EngineIo
{
namespace
{

// A millisecond value of the handshake within 0..maxPingMs; read as a double, so that no value of any
// size or kind of number overflows on the way.
void readPingMs(const Json &handshake, const char *key, int &out)
{
    const auto it = handshake.find(key);
    if (it == handshake.end() || !it->is_number())
        return;
    const double clamped = std::clamp(it->get<double>(), 0.0, double(Handshake::maxPingMs));
    out = static_cast<int>(clamped);
}

} // namespace

std::optional<Handshake> parseHandshake(const QByteArray &data)
{
    const Json json = BoundedJson::parseOrDiscard(BoundedJson::view(data));
    if (!json.is_object())
        return std::nullopt;
    const auto sid = json.find("sid");
    if (sid == json.end() || !sid->is_string())
        return std::nullopt;
    Handshake handshake;
    handshake.sid = QString::fromStdString(sid->get<std::string>());
    if (const auto upgrades = json.find("upgrades"); upgrades != json.end() && upgrades->is_array()) {
        for (const Json &name : *upgrades) {
            if (name.is_string())
                handshake.upgrades << QString::fromStdString(name.get<std::string>());
        }
    }
    readPingMs(json, "pingInterval", handshake.pingIntervalMs);
    readPingMs(json, "pingTimeout", handshake.pingTimeoutMs);
    return handshake;
}

} // namespace EngineIo
