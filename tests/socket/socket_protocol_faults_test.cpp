// The Socket.IO client against frames a real server would never send: oversized binary attachments, deeply
// nested events, ping timing out of range, a poll redirected to another host; and its reconnection giving up
// for good.

#include "platform/dev_log.h"
#include "services/socket/socket_io_client.h"
#include "support/loopback_server.h"
#include "support/scripted_engine_io_server.h"
#include "support/wait_until.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

class SocketProtocolFaultsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DevLog::setSink([this](const QString &line) { log << line; });
    }
    void TearDown() override { DevLog::setSink(nullptr); }

    // A websocket-only client on the scripted server, with small attachment bounds; connected when it
    // returns.
    std::unique_ptr<SocketIoClient> connectedClient(SocketIoOptions options = {})
    {
        options.transports = {QStringLiteral("websocket")};
        options.maxAttachments = 2;
        options.maxAttachmentBytes = 1024;
        auto client = std::make_unique<SocketIoClient>(QUrl(server.baseUrl() + "/"), options);
        QObject::connect(client.get(), &SocketIoClient::eventReceived, client.get(),
                         [this](const QString &name, const Json &) { events << name; });
        QSignalSpy connected(client.get(), &SocketIoClient::connected);
        EXPECT_TRUE(connected.wait(5000));
        return client;
    }

    QString logText() const { return log.join(u'\n'); }

    ScriptedEngineIoServer server;
    QStringList events;
    QStringList log;
};

TEST_F(SocketProtocolFaultsTest, PacketsOverTheAttachmentBoundsAreDroppedAndLogged)
{
    auto client = connectedClient();

    server.sendText(R"(452-["withinBounds",{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])");
    server.sendBinary(QByteArray(500, 'a'));
    server.sendBinary(QByteArray(500, 'b'));
    server.sendText(R"(452147483647-["tooManyDeclared",{"_placeholder":true,"num":0}])");
    server.sendBinary(QByteArray(10, 'c'));
    server.sendText(R"(452-["tooManyBytes",{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])");
    server.sendBinary(QByteArray(1000, 'd'));
    server.sendBinary(QByteArray(100, 'e'));
    server.sendText(R"(42["after",1])");

    ASSERT_TRUE(waitUntil([&] { return events.contains("after"); }));
    EXPECT_EQ(events, (QStringList{"withinBounds", "after"}));
    EXPECT_TRUE(
        logText().contains("⚠️ Socket packet dropped: 2147483647 attachments declared, at most 2 taken"))
        << logText().toStdString();
    EXPECT_TRUE(logText().contains("⚠️ Socket packet dropped: its attachments exceed 1024 bytes"));
    EXPECT_TRUE(client->isConnected());
}

TEST_F(SocketProtocolFaultsTest, DeeplyNestedEventIsRefusedAndTheNextOneArrives)
{
    auto client = connectedClient();

    server.sendText(R"(42["deep",)" + nested(20000) + "]");
    server.sendText(R"(42["withinLimit",)" + nested(200) + "]");
    server.sendText(R"(42["after",1])");

    ASSERT_TRUE(waitUntil([&] { return events.contains("after"); }));
    EXPECT_EQ(events, (QStringList{"withinLimit", "after"}));
    EXPECT_TRUE(client->isConnected());
}

TEST_F(SocketProtocolFaultsTest, PingTimingOutOfRangeStillEndsASilentSession)
{
    // A negative time-out counts as none: the session ends when the interval passes without a ping.
    server.setHandshake(
        {{"sid", "s1"}, {"upgrades", Json::array()}, {"pingInterval", 200}, {"pingTimeout", -1e30}});
    SocketIoOptions options;
    options.reconnection = false;
    auto client = connectedClient(options);
    QSignalSpy disconnected(client.get(), &SocketIoClient::disconnected);
    ASSERT_TRUE(disconnected.wait(3000));
    EXPECT_EQ(disconnected.first().first().toString(), "ping timeout");
}

// A long-polling request redirected to another host (a captive portal) is not followed there: the attempt
// fails and the other host never sees the request, which carries the staff token in its query.
TEST(SocketRedirects, APollRedirectedToAnotherHostIsNotFollowed)
{
    LoopbackServer elsewhere;
    LoopbackServer portal;
    portal.setFallback(
        ScriptedReply{302, {}, {{"Location", (elsewhere.baseUrl() + "/socket.io/").toUtf8()}}});
    SocketIoOptions options;
    options.transports = {QStringLiteral("polling")};
    options.reconnection = false;
    SocketIoClient client(QUrl(portal.baseUrl() + "/?token=tok-SECRET"), options);
    QSignalSpy failed(&client, &SocketIoClient::connectError);

    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.first().first().value<Json>(),
              (Json{{"message", "xhr poll error: redirected to another host"}}));
    EXPECT_EQ(portal.requests().size(), 1);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
    EXPECT_FALSE(client.isConnected());
}

TEST(SocketReconnection, ReconnectFailedIsFinal)
{
    SocketIoOptions options;
    options.transports = {QStringLiteral("websocket")};
    options.reconnectionAttempts = 2;
    options.reconnectionDelayMs = 10;
    options.reconnectionDelayMaxMs = 20;
    options.timeoutMs = 300; // outlives each refused attempt
    SocketIoClient client(QUrl("http://127.0.0.1:" + QString::number(LoopbackServer::closedPort()) + "/"),
                          options);
    QSignalSpy attempts(&client, &SocketIoClient::reconnectAttempt);
    QSignalSpy failed(&client, &SocketIoClient::reconnectFailed);

    ASSERT_TRUE(failed.wait(5000));
    QTest::qWait(1000); // past the time limit of the last attempt
    EXPECT_EQ(failed.size(), 1);
    EXPECT_EQ(attempts.size(), 2);
    EXPECT_FALSE(client.isActive());

    client.open(); // only an explicit open starts again
    EXPECT_TRUE(client.isActive());
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(attempts.size(), 4);
}

} // namespace
