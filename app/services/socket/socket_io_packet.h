#pragma once
// Socket.IO protocol 5 packets carried in Engine.IO messages: "<type>[<attachments>-][<nsp>,][<id>][<json>]".

#include "core/models/json_value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace SocketIo
{

enum class PacketType {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6
};

struct Packet {
    PacketType type = PacketType::Event;
    QString nsp = QStringLiteral("/");
    int attachments = 0;      // binary frames that follow a BinaryEvent / BinaryAck
    std::optional<qint64> id; // acknowledgement id
    Json data;                // null when the packet carries none

    static Packet of(PacketType type, const QString &nsp)
    {
        Packet packet;
        packet.type = type;
        packet.nsp = nsp;
        return packet;
    }
};

// Nullopt for text that is no valid packet (unknown type, bad JSON, an event without a name…).
std::optional<Packet> decode(const QByteArray &text);
QByteArray encode(const Packet &packet);

// Puts the binary attachments in place of their {"_placeholder":true,"num":n} markers.
// False when a marker points past `buffers`.
bool reconstruct(Json &data, const QList<QByteArray> &buffers);

// An event's name and its data: the single argument, null for none, an array for several.
struct Event {
    QString name;
    Json data;
};
std::optional<Event> eventOf(const Packet &packet);

} // namespace SocketIo
