// The wire forms of Engine.IO and Socket.IO packets, the open packet's data, and the reconnection delays.

#include "services/socket/engine_io_handshake.h"
#include "services/socket/engine_io_packet.h"
#include "services/socket/reconnect_backoff.h"
#include "services/socket/socket_io_packet.h"

#include <gtest/gtest.h>

namespace
{

TEST(EngineIoPayload, SplitsPacketsAndDecodesBinaryOnes)
{
    // The byte 0x1e separates packets. The literal is cut after each one because a C++ hex escape
    // takes in all the hex digits that follow, so \x1e4 or \x1eb would be read as one longer
    // escape.
    const auto packets = EngineIo::decodePayload("0{\"sid\":\"a\"}\x1e"
                                                 "4hello \xe2\x82\xac\x1e"
                                                 "bAQID\x1e"
                                                 "2");
    ASSERT_TRUE(packets);
    ASSERT_EQ(packets->size(), 4);
    EXPECT_EQ(packets->at(0), EngineIo::Packet::of(EngineIo::PacketType::Open, "{\"sid\":\"a\"}"));
    EXPECT_EQ(packets->at(1), EngineIo::Packet::of(EngineIo::PacketType::Message, "hello \xe2\x82\xac"));
    // A leading b marks a binary message sent as base64, with no type digit of its own: AQID
    // becomes the bytes 1, 2, 3.
    EXPECT_EQ(packets->at(2),
              (EngineIo::Packet{EngineIo::PacketType::Message, QByteArray("\x01\x02\x03"), true}));
    EXPECT_EQ(packets->at(3), EngineIo::Packet::of(EngineIo::PacketType::Ping));

    // A packet is written as its type digit and then its data, so the message 40 becomes 440.
    EXPECT_EQ(EngineIo::encodePayload({EngineIo::Packet::of(EngineIo::PacketType::Pong),
                                       EngineIo::Packet::of(EngineIo::PacketType::Message, "40")}),
              QByteArray("3\x1e"
                         "440"));
}

TEST(EngineIoPayload, RefusesMalformedPackets)
{
    // In turn: a trailing separator leaves an empty last packet, 9 is no packet type, !! is not
    // base64, and an empty body is refused rather than read as an empty list.
    for (const QByteArray &body : {QByteArray("4a\x1e"), QByteArray("9x"), QByteArray("b!!"), QByteArray("")})
        EXPECT_FALSE(EngineIo::decodePayload(body)) << body.toStdString();
}

TEST(SocketIoPacket, DecodesEachPartOfThePacket)
{
    struct Case {
        const char *text;
        SocketIo::PacketType type;
        const char *nsp;
        int attachments;
        std::optional<qint64> id;
        Json data;
    };
    // The parts come in a fixed order: type, attachment count with a dash, namespace up to a
    // comma, id, JSON. So 2/admin,17[...] is an event in /admin with id 17. The last case declares
    // two attachments but holds one placeholder: decoding does not compare the two.
    const Case cases[] = {
        {R"(0{"sid":"x1"})", SocketIo::PacketType::Connect, "/", 0, {}, Json{{"sid", "x1"}}},
        {R"(2["newOrder",{"orderId":"o1"}])",
         SocketIo::PacketType::Event,
         "/",
         0,
         {},
         Json::array({"newOrder", {{"orderId", "o1"}}})},
        {R"(2/admin,17["a","b",3])", SocketIo::PacketType::Event, "/admin", 0, 17,
         Json::array({"a", "b", 3})},
        {R"(4{"message":"Token is not valid"})",
         SocketIo::PacketType::ConnectError,
         "/",
         0,
         {},
         Json{{"message", "Token is not valid"}}},
        {"1", SocketIo::PacketType::Disconnect, "/", 0, {}, nullptr},
        {R"(52-["f",{"_placeholder":true,"num":1}])",
         SocketIo::PacketType::BinaryEvent,
         "/",
         2,
         {},
         Json::array({"f", {{"_placeholder", true}, {"num", 1}}})},
    };
    for (const auto &c : cases) {
        const auto packet = SocketIo::decode(c.text);
        ASSERT_TRUE(packet) << c.text;
        EXPECT_EQ(packet->type, c.type) << c.text;
        EXPECT_EQ(packet->nsp, QString::fromLatin1(c.nsp)) << c.text;
        EXPECT_EQ(packet->attachments, c.attachments) << c.text;
        EXPECT_EQ(packet->id, c.id) << c.text;
        EXPECT_EQ(packet->data, c.data) << c.text;
    }
}

TEST(SocketIoPacket, RefusesWhatIsNoValidPacket)
{
    // The refusals cover an unknown type, events with no data, no name, a number as name or an
    // object for the array, unclosed JSON, a binary event without its count, and data of the wrong
    // kind for connect, disconnect and connect error.
    for (const char *text :
         {"", "7", "2", "2[]", "2[1,2]", R"(2{"a":1})", "2[\"a\"", "5[\"a\"]", R"(0["x"])", "1{}", "4"})
        EXPECT_FALSE(SocketIo::decode(text)) << text;
}

TEST(SocketIoPacket, RefusesEventsNestedDeeperThanTheBound)
{
    // The brackets sit inside the event's own array, so the whole packet nests one level deeper
    // than the depth given.
    const auto event = [](int depth) -> QByteArray {
        return QByteArray(R"(2["deep",)") + QByteArray(depth, '[') + QByteArray(depth, ']') + ']';
    };
    EXPECT_TRUE(SocketIo::decode(event(200)));
    EXPECT_FALSE(SocketIo::decode(event(20000)));
}

TEST(EngineIoHandshake, PingTimingIsClampedToWhatTheTimerHolds)
{
    constexpr int max = EngineIo::Handshake::maxPingMs;
    struct Case {
        const char *data;
        int interval;
        int timeout;
    };
    // Missing and non-numeric timings fall back to 25000 and 20000, negative ones become 0, and
    // fractions are cut, as 250.9 to 250. Values such as 1e300 must be bounded before they become
    // an int, since converting a double out of range is undefined.
    const Case cases[] = {
        {R"({"sid":"s","pingInterval":300,"pingTimeout":200})", 300, 200},
        {R"({"sid":"s"})", 25000, 20000},
        {R"({"sid":"s","pingInterval":"300","pingTimeout":null})", 25000, 20000},
        {R"({"sid":"s","pingInterval":2147483647,"pingTimeout":2147483647})", max, max},
        {R"({"sid":"s","pingInterval":1e300,"pingTimeout":18446744073709551615})", max, max},
        {R"({"sid":"s","pingInterval":-5,"pingTimeout":-1e300})", 0, 0},
        {R"({"sid":"s","pingInterval":250.9,"pingTimeout":99999999999999999999999})", 250, max},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data);
        const auto handshake = EngineIo::parseHandshake(c.data);
        ASSERT_TRUE(handshake);
        EXPECT_EQ(handshake->pingIntervalMs, c.interval);
        EXPECT_EQ(handshake->pingTimeoutMs, c.timeout);
        // Must hold at both extremes, with the two timings at max and with both at 0.
        EXPECT_GE(handshake->livenessMs(), 0);
    }
}

TEST(EngineIoHandshake, NeedsAnObjectWithATextSessionId)
{
    for (const char *data : {"", "[]", R"({"sid":1})", R"({"upgrades":["websocket"]})", "{\"sid\":\"s\""}) {
        EXPECT_FALSE(EngineIo::parseHandshake(data)) << data;
    }
    const auto handshake = EngineIo::parseHandshake(R"({"sid":"abc","upgrades":["websocket",3,"polling"]})");
    ASSERT_TRUE(handshake);
    EXPECT_EQ(handshake->sid, "abc");
    // The number 3 is left out of the list without failing the whole handshake.
    EXPECT_EQ(handshake->upgrades, (QStringList{"websocket", "polling"}));
}

TEST(SocketIoPacket, EventDataIsTheSingleArgumentNullOrTheList)
{
    // Both results are dereferenced unchecked, so this helper may be given valid events only.
    const auto data = [](const char *text) { return SocketIo::eventOf(*SocketIo::decode(text))->data; };
    EXPECT_EQ(data(R"(2["a",{"k":1}])"), (Json{{"k", 1}}));
    EXPECT_EQ(data(R"(2["a","text"])"), Json("text"));
    EXPECT_EQ(data(R"(2["a"])"), Json(nullptr));
    EXPECT_EQ(data(R"(2["a",1,"two"])"), Json::array({1, "two"}));
}

TEST(SocketIoPacket, PutsAttachmentsInPlaceOfTheirPlaceholders)
{
    Json data = Json::parse(R"(["f",{"file":{"_placeholder":true,"num":0},"n":1}])");
    // The tree is changed in place: num is the index into the attachment list, and the whole
    // placeholder object gives way to the binary value.
    ASSERT_TRUE(SocketIo::reconstruct(data, {QByteArray("\x01\x02")}));
    EXPECT_TRUE(data[1]["file"].is_binary());
    const auto &bytes = data[1]["file"].get_binary();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), (std::vector<std::uint8_t>{1, 2}));

    // With one attachment the only valid index is 0, so num 1 must be refused.
    Json pastTheEnd = Json::parse(R"([{"_placeholder":true,"num":1}])");
    EXPECT_FALSE(SocketIo::reconstruct(pastTheEnd, {QByteArray("x")}));
}

TEST(ReconnectBackoff, DoublesFromOneSecondToFiveWithinHalfUpOrDown)
{
    struct Case {
        double random;
        std::vector<int> delays;
    };
    // floor(random * 10) even: the delay shrinks by floor(random * 0.5 * delay); odd: it grows by as much.
    const Case cases[] = {
        {0.0, {1000, 2000, 4000, 5000, 5000}},
        {0.15, {1075, 2150, 4300, 5000, 5000}},
        {0.85, {575, 1150, 2300, 4600, 5000}},
    };
    // The limit of 5000 applies after the random shift, while the base goes on doubling. For 0.85
    // the fourth base is 8000, less 3400, which gives 4600; limiting the base first would give
    // 2875.
    for (const auto &c : cases) {
        ReconnectBackoff backoff;
        backoff.setRandom([&] { return c.random; });
        std::vector<int> delays;
        for (size_t i = 0; i < c.delays.size(); ++i)
            delays.push_back(backoff.nextDelayMs());
        EXPECT_EQ(delays, c.delays) << "random " << c.random;
    }
}

TEST(ReconnectBackoff, StaysWithinBoundsForEndlessAttemptsAndRestartsAfterReset)
{
    ReconnectBackoff backoff;
    backoff.setRandom([] { return 0.25; });
    int last = 0;
    // Doubling this often exceeds what even a double can hold, so the delay must settle at the
    // limit instead of overflowing.
    for (int i = 0; i < 10000; ++i)
        last = backoff.nextDelayMs();
    EXPECT_EQ(last, 5000);
    backoff.reset();
    // 0.25 * 10 floors to 2, which is even, so the first delay of 1000 shrinks by 125.
    EXPECT_EQ(backoff.nextDelayMs(), 875);
}

} // namespace
