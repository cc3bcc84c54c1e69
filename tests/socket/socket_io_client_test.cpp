// The Socket.IO client against the real Socket.IO server of the fake backend.

#include "services/socket/socket_io_client.h"
#include "support/fake_backend.h"
#include "support/loopback_server.h"
#include "support/wait_until.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Exercises the Socket.IO client over real connections: how it connects and chooses a transport,
// delivers events, answers pings, and reconnects or gives up. A case starts a backend, creates a
// client, which dials without being asked, and attaches a recorder whose signal counts and event
// list the checks read. Where the client's own view is not enough, the backend is asked what it
// knows about the same session id. Several cases run once over websocket and once over
// long-polling, each pass with a fresh backend.
struct Received {
    QString name;
    Json data;
};

// Records the client's events and connection changes.
struct Recorder {
    // Made straight after the client and before the event loop runs, so that the first connection
    // or error is recorded too.
    explicit Recorder(SocketIoClient *client)
        : connected(client, &SocketIoClient::connected), disconnected(client, &SocketIoClient::disconnected),
          connectErrors(client, &SocketIoClient::connectError),
          reconnectAttempts(client, &SocketIoClient::reconnectAttempt)
    {
        // The spies cover the connection signals. Events are kept as name and JSON payload, in
        // order of arrival, so cases can compare them by position.
        QObject::connect(client, &SocketIoClient::eventReceived, client,
                         [this](const QString &name, const Json &data) {
                             events.push_back({name, data});
                         });
    }
    QSignalSpy connected;
    QSignalSpy disconnected;
    QSignalSpy connectErrors;
    QSignalSpy reconnectAttempts;
    std::vector<Received> events;
};

Json clientWithSid(FakeBackend &backend, const QString &sid)
{
    // An id the server does not know gives null and not a failure, so a case can assert on it or
    // keep polling until the entry changes.
    for (const auto &client : backend.clients()) {
        if (client["sid"] == sid.toStdString())
            return client;
    }
    return nullptr;
}

class SocketIoClientTest : public testing::Test
{
protected:
    void startBackend(FakeBackend::Options options = {})
    {
        // Replaces the backend of an earlier pass, which lets a case loop over different server
        // options.
        backend = std::make_unique<FakeBackend>(options);
        ASSERT_TRUE(backend->start()) << "the fake backend did not start";
    }

    std::unique_ptr<SocketIoClient> guestClient(SocketIoOptions options = {},
                                                const QString &mobile = "9800000001")
    {
        // The options are a copy, so the added number does not reach the caller's object. The
        // number also decides the room: 9800000001 joins "guest:9800000001", which some cases send
        // to.
        options.query << qMakePair(QStringLiteral("mobile"), mobile);
        return std::make_unique<SocketIoClient>(QUrl(backend->baseUrl() + "/"), options);
    }

    std::unique_ptr<FakeBackend> backend;
};

TEST_F(SocketIoClientTest, ConnectsWithTheAddressQueryAndTheQueryMapIntact)
{
    startBackend();
    const QString token = backend->issueToken();
    SocketIoOptions options;
    options.query = {{"name", "Ravi & Sons + Co/ü"}, {"mobile", "+91 98765 43210"}};
    // The address carries a token and an old name, while the options carry a new name, so the case
    // shows how the two sources are merged.
    SocketIoClient client(
        QUrl(backend->baseUrl() + "/?token=" + QUrl::toPercentEncoding(token) + "&name=old"), options);
    Recorder rec(&client);

    ASSERT_TRUE(rec.connected.wait(5000));
    EXPECT_TRUE(client.isConnected());
    EXPECT_EQ(client.transportName(), "websocket");
    const Json seen = clientWithSid(*backend, client.id());
    ASSERT_FALSE(seen.is_null()) << "the server does not know socket " << client.id().toStdString();
    // The token from the address is kept and the name from the options replaces "old". The
    // ampersand, plus signs, slash and umlaut must arrive unchanged: unescaped, an ampersand would
    // split the value and a plus could be read as a space.
    EXPECT_EQ(seen["query"], (Json{{"token", token.toStdString()},
                                   {"name", "Ravi & Sons + Co/ü"},
                                   {"mobile", "+91 98765 43210"}}));
    // The valid token places the connection in the staff room although a mobile number was sent as
    // well.
    EXPECT_EQ(seen["rooms"], Json::array({"staff"}));
}

TEST_F(SocketIoClientTest, ReceivesEveryLiveEventWithItsPayloadOverEitherTransport)
{
    // The payloads cover objects, null, plain text, a number and an array, since an event's data
    // need not be an object. Their order matters, as the received events are compared by position.
    const std::vector<Received> sent = {
        {"newOrder", {{"orderId", "o1"}, {"tableNumber", "T4"}, {"items", Json::array({{{"quantity", 2}}})}}},
        {"orderStatusUpdated", {{"orderId", "o1"}, {"status", "preparing"}}},
        {"inventoryUpdated", {{"itemId", "i1"}}},
        {"settingsUpdated", nullptr},
        {"newNotification", "Table 4 asks for water"},
        {"system_status_update", {{"maintenance", true}, {"message", "Back at 5"}}},
        {"orderStatus", {{"status", "ready"}, {"amount", 120.5}}},
        {"order_status", {{"status", "delivered"}}},
        {"orderStatusUpdate", {{"status", "cancelled"}}},
        {"payment_status_updated", {{"status", "verified"}}},
        {"paymentStatusUpdated", {{"status", "Rejected"}, {"rejectionReason", "blurred"}}},
        {"payment_status", 42},
        {"invoiceGenerated", {{"invoiceId", "inv-1"}}},
        {"invoice_generated", Json::array({1, "x"})},
        {"connectionRejected", {{"reason", "closed"}}},
    };
    for (const bool websocket : {true, false}) {
        SCOPED_TRACE(websocket ? "websocket" : "long-polling");
        startBackend({.websocket = websocket});
        auto client = guestClient();
        Recorder rec(client.get());
        ASSERT_TRUE(rec.connected.wait(5000));
        EXPECT_EQ(client->transportName(), websocket ? "websocket" : "polling");

        for (const auto &event : sent)
            ASSERT_TRUE(backend->emitEvent(event.name, event.data, "guest:9800000001"));
        ASSERT_TRUE(waitUntil([&] { return rec.events.size() >= sent.size(); }, 5000));
        // The wait accepts more events than were sent, so this rejects extra ones. It also keeps
        // the loop below within the list.
        ASSERT_EQ(rec.events.size(), sent.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(rec.events[i].name, sent[i].name);
            EXPECT_EQ(rec.events[i].data, sent[i].data) << sent[i].name.toStdString();
        }
    }
}

TEST_F(SocketIoClientTest, OnDeliversOnlyTheNamedEventWhileItsContextLives)
{
    startBackend();
    auto client = guestClient();
    Recorder rec(client.get());
    ASSERT_TRUE(rec.connected.wait(5000));

    std::vector<Json> statuses;
    // The handler's lifetime is tied to this object, which is separate from the client so that it
    // can be destroyed while the connection goes on.
    auto context = std::make_unique<QObject>();
    client->on("system_status_update", context.get(), [&](const Json &data) { statuses.push_back(data); });
    backend->emitEvent("newOrder", {{"orderId", "o1"}});
    backend->emitEvent("system_status_update", {{"maintenance", false}});
    // Waits until the recorder has both events. Only then does a single entry in the handler's
    // list prove that the other event was filtered out.
    ASSERT_TRUE(waitUntil([&] { return rec.events.size() == 2; }));
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0], (Json{{"maintenance", false}}));

    context.reset();
    backend->emitEvent("system_status_update", {{"maintenance", true}});
    // The recorder still gets the third event, so the unchanged handler list below means that the
    // handler is gone and not that the event is late.
    ASSERT_TRUE(waitUntil([&] { return rec.events.size() == 3; }));
    EXPECT_EQ(statuses.size(), 1u);
}

TEST_F(SocketIoClientTest, FallsBackToLongPollingWhenWebsocketsAreRefused)
{
    // The server refuses websockets, while the client keeps its default options and tries one
    // first.
    startBackend({.websocket = false});
    auto client = guestClient();
    Recorder rec(client.get());

    ASSERT_TRUE(rec.connected.wait(5000));
    EXPECT_EQ(client->transportName(), "polling");
    EXPECT_EQ(rec.connectErrors.count(), 0) << "the fallback happens within one connection attempt";
    EXPECT_EQ(clientWithSid(*backend, client->id())["transport"], "polling");

    // The server offers an upgrade that it then refuses: the session stays on long-polling.
    QTest::qWait(300);
    // An event delivered after the pause shows that the session still works and was not left half
    // upgraded.
    backend->emitEvent("newOrder", {{"orderId", "o2"}});
    ASSERT_TRUE(waitUntil([&] { return rec.events.size() == 1; }));
    EXPECT_EQ(client->transportName(), "polling");
    EXPECT_EQ(rec.disconnected.count(), 0);
}

TEST_F(SocketIoClientTest, UpgradesFromLongPollingToWebsocketWithoutLosingEvents)
{
    startBackend();
    SocketIoOptions options;
    // Listing long-polling first makes the session start there and upgrade later. With the default
    // options it is already on a websocket when it connects.
    options.transports = {"polling", "websocket"};
    auto client = guestClient(options);
    Recorder rec(client.get());

    ASSERT_TRUE(rec.connected.wait(5000));
    // Sent right after connecting, when the upgrade may still be under way, which is when events
    // could get lost between the transports.
    for (int i = 0; i < 5; ++i)
        backend->emitEvent("orderStatus", {{"n", i}});
    ASSERT_TRUE(waitUntil([&] { return client->transportName() == "websocket"; }));
    // The server's view is awaited as well as the client's, so the second batch is sent when both
    // ends have switched.
    ASSERT_TRUE(waitUntil([&] { return clientWithSid(*backend, client->id())["transport"] == "websocket"; }));
    for (int i = 5; i < 10; ++i)
        backend->emitEvent("orderStatus", {{"n", i}});

    ASSERT_TRUE(waitUntil([&] { return rec.events.size() == 10; }));
    // The numbers must be 0 to 9 in order, which together with the count of ten rules out lost,
    // repeated and reordered events.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rec.events[i].data, (Json{{"n", i}}));
    EXPECT_EQ(rec.disconnected.count(), 0);
}

TEST_F(SocketIoClientTest, AnswersPingsSoTheServerKeepsTheConnection)
{
    for (const bool websocket : {true, false}) {
        SCOPED_TRACE(websocket ? "websocket" : "long-polling");
        startBackend({.websocket = websocket, .pingInterval = 0.2, .pingTimeout = 0.3});
        auto client = guestClient();
        Recorder rec(client.get());
        ASSERT_TRUE(rec.connected.wait(5000));
        const QString sid = client->id();

        QTest::qWait(1500); // several ping rounds; a missed pong closes the session after 0.5 s
        EXPECT_EQ(rec.disconnected.count(), 0);
        // The same id shows that the session itself survived, and not that a new one quietly took
        // its place.
        EXPECT_EQ(client->id(), sid);
        backend->emitEvent("orderStatus", {{"status", "ready"}});
        ASSERT_TRUE(waitUntil([&] { return rec.events.size() == 1; }));
    }
}

TEST_F(SocketIoClientTest, AServerThatStopsAnsweringIsDroppedAfterTheMissedPingAndReconnected)
{
    // The client may wait one interval plus one timeout for a ping, here 0.3 s and 0.3 s, so it
    // should notice the silence after about 0.6 s, well within the 3 s allowed below.
    startBackend({.pingInterval = 0.3, .pingTimeout = 0.3});
    auto client = guestClient();
    Recorder rec(client.get());
    ASSERT_TRUE(rec.connected.wait(5000));

    backend->freeze(); // the connection stays open, but no ping comes
    ASSERT_TRUE(waitUntil([&] { return rec.disconnected.count() == 1; }, 3000));
    // The reason is the first argument of the first recorded signal.
    EXPECT_EQ(rec.disconnected.first().first().toString(), "ping timeout");
    // The server must answer again before the reconnection is awaited, since no handshake can
    // finish while it is frozen.
    backend->thaw();
    ASSERT_TRUE(waitUntil([&] { return rec.connected.count() == 2; }, 8000)) << "no reconnection";
}

TEST_F(SocketIoClientTest, ReconnectsAfterTheServerRestartsAndReceivesAgain)
{
    for (const bool websocket : {true, false}) {
        SCOPED_TRACE(websocket ? "websocket" : "long-polling");
        startBackend({.websocket = websocket});
        const QString token = backend->issueToken();
        // The token is in the address here, so the client joins the staff room, and the event sent
        // after the restart is addressed to that room.
        SocketIoClient client(QUrl(backend->baseUrl() + "/?token=" + token));
        Recorder rec(&client);
        QSignalSpy reconnected(&client, &SocketIoClient::reconnected);
        ASSERT_TRUE(rec.connected.wait(5000));

        ASSERT_TRUE(backend->restart());
        ASSERT_TRUE(waitUntil([&] { return rec.disconnected.count() == 1; }, 5000));
        EXPECT_FALSE(client.isConnected());
        ASSERT_TRUE(waitUntil([&] { return rec.connected.count() == 2; }, 10000)) << "no reconnection";
        // The first connection does not count as a reconnection: two connected signals go with one
        // reconnected signal.
        EXPECT_EQ(reconnected.count(), 1);
        // The query has to be sent again with the new handshake, or the server would no longer
        // know who is connecting.
        EXPECT_EQ(clientWithSid(*backend, client.id())["query"]["token"], token.toStdString());

        backend->emitEvent("newOrder", {{"orderId", "after-restart"}}, "staff");
        ASSERT_TRUE(waitUntil([&] { return rec.events.size() == 1; }));
        EXPECT_EQ(rec.events[0].data["orderId"], "after-restart");
    }
}

TEST_F(SocketIoClientTest, KeepsTryingUntilTheServerComesUp)
{
    // Nothing listens on this port at first. The backend is started on the same port later, so the
    // client's address becomes valid without being changed.
    const quint16 port = LoopbackServer::closedPort();
    SocketIoOptions options;
    options.query = {{"mobile", "9800000001"}};
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), options);
    client.backoff().setRandom([] { return 0.0; }); // 1 s, 2 s, 4 s…
    Recorder rec(&client);

    ASSERT_TRUE(waitUntil([&] { return rec.reconnectAttempts.count() >= 1; }, 3000));
    EXPECT_GE(rec.connectErrors.count(), 1);
    EXPECT_FALSE(client.isConnected());

    // Started only after at least one failed attempt. The next pauses are about 2 s and 4 s,
    // together 6 s, so the 8 s below covers both.
    startBackend({.port = port});
    ASSERT_TRUE(rec.connected.wait(8000));
}

TEST_F(SocketIoClientTest, RefusedNamespaceReportsTheServerReasonAndIsNotRetried)
{
    startBackend();
    SocketIoClient client(QUrl(backend->baseUrl() + "/?token=forged.token"));
    Recorder rec(&client);

    ASSERT_TRUE(rec.connectErrors.wait(5000));
    // The error carries the server's own JSON answer, not a general text from the client.
    EXPECT_EQ(rec.connectErrors.first().first().value<Json>(), (Json{{"message", "Token is not valid"}}));
    // Leaves time for an attempt to show up before its absence is checked.
    QTest::qWait(1500);
    EXPECT_EQ(rec.reconnectAttempts.count(), 0);
    EXPECT_EQ(rec.connected.count(), 0);
    // Inactive means that the client has given up, and is not just waiting between two attempts.
    EXPECT_FALSE(client.isActive());
}

TEST_F(SocketIoClientTest, ClosingOnEitherSideEndsTheConnectionWithoutReconnecting)
{
    startBackend();
    struct Case {
        const char *reason;
        std::function<void(SocketIoClient &)> close;
    };
    // The same steps run for both sides. The reason text differs, so a caller can tell its own
    // closing from the server's.
    const Case cases[] = {
        {"io client disconnect", [](SocketIoClient &client) { client.close(); }},
        {"io server disconnect", [this](SocketIoClient &client) { backend->disconnectClients(client.id()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        auto client = guestClient();
        Recorder rec(client.get());
        ASSERT_TRUE(rec.connected.wait(5000));

        c.close(*client);
        ASSERT_TRUE(waitUntil([&] { return rec.disconnected.count() == 1; }));
        EXPECT_EQ(rec.disconnected.first().first().toString(), c.reason);
        // The server must have dropped the session too, not only the client's side of it.
        ASSERT_TRUE(waitUntil([&] { return backend->clients().empty(); }));
        QTest::qWait(1500);
        EXPECT_EQ(rec.reconnectAttempts.count(), 0);
        EXPECT_FALSE(client->isActive());

        client->open(); // an explicit open connects again
        ASSERT_TRUE(rec.connected.wait(5000));
        client->close();
    }
}

TEST_F(SocketIoClientTest, AServerDisconnectIsRetriedWhenTheOptionsAskForIt)
{
    for (const bool websocket : {true, false}) {
        SCOPED_TRACE(websocket ? "websocket" : "long-polling");
        startBackend({.websocket = websocket});
        SocketIoOptions options;
        // Reverses the rule of the case above: with this option, a disconnection by the server is
        // treated as a loss to recover from.
        options.reconnectAfterServerDisconnect = true;
        auto client = guestClient(options);
        // Without the random part, the first pause is 1 s.
        client->backoff().setRandom([] { return 0.0; });
        Recorder rec(client.get());
        QSignalSpy reconnected(client.get(), &SocketIoClient::reconnected);
        ASSERT_TRUE(rec.connected.wait(5000));
        const QString firstId = client->id();

        ASSERT_TRUE(backend->disconnectClients(firstId));
        ASSERT_TRUE(waitUntil([&] { return rec.disconnected.count() == 1; }));
        EXPECT_EQ(rec.disconnected.first().first().toString(), "io server disconnect");
        ASSERT_TRUE(waitUntil([&] { return rec.connected.count() == 2; }, 8000)) << "not connected again";
        EXPECT_EQ(reconnected.count(), 1);
        // The reconnection is a new session with an id of its own, so an id kept from before no
        // longer finds the client.
        EXPECT_NE(client->id(), firstId);

        // Addressed to the guest's room, so its arrival shows that the new session joined that
        // room again.
        ASSERT_TRUE(backend->emitEvent("orderStatus", {{"status", "ready"}}, "guest:9800000001"));
        ASSERT_TRUE(waitUntil([&] { return rec.events.size() == 1; }));
        EXPECT_EQ(rec.events[0].name, "orderStatus");
        client->close();
    }
}

} // namespace
