/*
 * Translates between Socket.IO text packets and Packet values. decode() reads the fields in wire
 * order with one moving index and accepts a packet only when validPayload() approves its data;
 * encode() writes the same order. A binary event is decoded with markers in its JSON, which
 * reconstruct() swaps for the attachment bytes before eventOf() splits it into name and data.
 */
#include "services/socket/socket_io_packet.h"

#include "core/models/bounded_json.h"

namespace SocketIo
{
namespace
{

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool validPayload(const Packet &packet)
{
    switch (packet.type) {
    case PacketType::Connect:
        return packet.data.is_null() || packet.data.is_object();
    case PacketType::Disconnect:
        return packet.data.is_null();
    case PacketType::ConnectError:
        return packet.data.is_object() || packet.data.is_string();
    case PacketType::Event:
    case PacketType::BinaryEvent:
        return packet.data.is_array() && !packet.data.empty() && packet.data.front().is_string();
    case PacketType::Ack:
    case PacketType::BinaryAck:
        return packet.data.is_array();
    }
    return false;
}

} // namespace

// Reads 51-/guest,["photo",{"_placeholder":true,"num":0}] as type 5, one attachment, namespace
// "/guest" and the JSON array. A failed step gives nullopt, never a half-filled packet.
std::optional<Packet> decode(const QByteArray &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (n == 0 || text[0] < '0' || text[0] > '6')
        return std::nullopt;
    Packet packet;
    packet.type = static_cast<PacketType>(text[i++] - '0');

    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        const qsizetype start = i;
        while (i < n && isDigit(text[i]))
            ++i;
        // The dash is compulsory: without it the digits could be an acknowledgement id.
        if (i == start || i >= n || text[i] != '-')
            return std::nullopt;
        bool ok = false;
        packet.attachments = text.mid(start, i - start).toInt(&ok);
        if (!ok)
            return std::nullopt;
        ++i;
    }
    // Without a comma the namespace runs to the end, as in 1/guest.
    if (i < n && text[i] == '/') {
        const qsizetype comma = text.indexOf(',', i);
        const qsizetype end = comma < 0 ? n : comma;
        packet.nsp = QString::fromUtf8(text.mid(i, end - i));
        i = comma < 0 ? n : comma + 1;
    }
    // A digit here can only start the id, since no valid payload is a bare number: 212["x"] has
    // type 2 and id 12.
    if (i < n && isDigit(text[i])) {
        const qsizetype start = i;
        while (i < n && isDigit(text[i]))
            ++i;
        bool ok = false;
        packet.id = text.mid(start, i - start).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (i < n) {
        packet.data = BoundedJson::parseOrDiscard(BoundedJson::view(text).substr(std::size_t(i)));
        if (packet.data.is_discarded())
            return std::nullopt;
    }
    if (!validPayload(packet))
        return std::nullopt;
    return packet;
}

QByteArray encode(const Packet &packet)
{
    QByteArray out = QByteArray::number(static_cast<int>(packet.type));
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck)
        out += QByteArray::number(packet.attachments) + '-';
    if (packet.nsp != QLatin1String("/"))
        out += packet.nsp.toUtf8() + ',';
    if (packet.id)
        out += QByteArray::number(*packet.id);
    if (!packet.data.is_null())
        out += QByteArray::fromStdString(packet.data.dump());
    return out;
}

// Works in place and depth first. On false, earlier markers may already be replaced, so the caller
// must drop `data`. An object counts as a marker only with a true `_placeholder` and an integer
// `num`; others are searched as ordinary data.
bool reconstruct(Json &data, const QList<QByteArray> &buffers)
{
    if (data.is_object()) {
        const auto placeholder = data.find("_placeholder");
        const auto num = data.find("num");
        if (placeholder != data.end() && *placeholder == true && num != data.end() &&
            num->is_number_integer()) {
            const auto index = num->get<qint64>();
            if (index < 0 || index >= buffers.size())
                return false;
            const QByteArray &bytes = buffers.at(index);
            data = Json::binary(Json::binary_t::container_type(bytes.begin(), bytes.end()));
            return true;
        }
    }
    if (data.is_object() || data.is_array()) {
        for (auto &child : data) {
            if (!reconstruct(child, buffers))
                return false;
        }
    }
    return true;
}

std::optional<Event> eventOf(const Packet &packet)
{
    if (packet.type != PacketType::Event && packet.type != PacketType::BinaryEvent)
        return std::nullopt;
    // Checked here too because a packet can be built by hand, as SocketIoClient::deliverEvent()
    // does.
    if (!validPayload(packet))
        return std::nullopt;
    Event event;
    event.name = QString::fromStdString(packet.data.front().get<std::string>());
    // ["a"] gives null, ["a",1] gives 1 and ["a",1,2] gives [1,2].
    const auto count = packet.data.size();
    if (count == 2)
        event.data = packet.data.at(1);
    else if (count > 2)
        event.data = Json(packet.data.begin() + 1, packet.data.end());
    return event;
}

} // namespace SocketIo
