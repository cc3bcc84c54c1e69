/*
 * Turns packets into wire text and back: encode and decode handle one packet, while the payload
 * functions join or split several and leave each part to the single-packet ones. Text "40" decodes
 * to a Message whose data is "0".
 */
#include "services/socket/engine_io_packet.h"

namespace EngineIo
{
namespace
{
constexpr char kSeparator = '\x1e';
}

QByteArray encode(const Packet &packet)
{
    return QByteArray::number(static_cast<int>(packet.type)) + packet.data;
}

std::optional<Packet> decode(const QByteArray &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const char digit = text.at(0);
    // The accepted digits match the PacketType values exactly, so the cast below cannot produce an
    // undeclared type.
    if (digit < '0' || digit > '6')
        return std::nullopt;
    return Packet{static_cast<PacketType>(digit - '0'), text.mid(1), false};
}

Packet decodeBinary(const QByteArray &bytes)
{
    return Packet{PacketType::Message, bytes, true};
}

QByteArray encodePayload(const QList<Packet> &packets)
{
    QByteArray body;
    for (const Packet &packet : packets) {
        if (!body.isEmpty())
            body += kSeparator;
        body += packet.binary ? QByteArray("b") + packet.data.toBase64() : encode(packet);
    }
    return body;
}

std::optional<QList<Packet>> decodePayload(const QByteArray &body)
{
    QList<Packet> packets;
    // An empty body still splits into one empty part, which decode refuses, so the result is
    // nullopt and not an empty list.
    for (const QByteArray &part : body.split(kSeparator)) {
        if (part.startsWith('b')) {
            auto bytes = QByteArray::fromBase64Encoding(part.mid(1), QByteArray::AbortOnBase64DecodingErrors);
            if (!bytes)
                return std::nullopt;
            packets << decodeBinary(*bytes);
            continue;
        }
        auto packet = decode(part);
        if (!packet)
            return std::nullopt;
        packets << *packet;
    }
    return packets;
}

} // namespace EngineIo
