#pragma once
// Engine.IO protocol 4 packets: the one-digit type and its data, as a websocket frame or inside a
// long-polling payload (packets joined by the record separator 0x1e, binary ones as "b" + base64).

#include <QByteArray>
#include <QList>
#include <optional>

namespace EngineIo
{

enum class PacketType { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };

struct Packet {
    PacketType type = PacketType::Noop;
    QByteArray data;
    bool binary = false; // a binary message (only with PacketType::Message)

    static Packet of(PacketType type, QByteArray data = {}) { return Packet{type, std::move(data), false}; }

    friend bool operator==(const Packet &, const Packet &) = default;
};

// The text form of one packet ("2probe", "40"). Binary packets are not encoded here: this client only
// sends text.
QByteArray encode(const Packet &packet);
// A text frame; nullopt when it does not start with a known type digit.
std::optional<Packet> decode(const QByteArray &text);
// A binary websocket frame: always a binary message.
Packet decodeBinary(const QByteArray &bytes);

QByteArray encodePayload(const QList<Packet> &packets);
// A long-polling response body; nullopt when any packet in it is malformed.
std::optional<QList<Packet>> decodePayload(const QByteArray &body);

} // namespace EngineIo
