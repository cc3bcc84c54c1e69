// Status changes: shown at once, then sent, queued in the outbox, undone when refused, or left to the next
// reload; a "dev-" order's queued change waits for the order's own record.

#include "support/board_fixture.h"

#include <QSignalSpy>

namespace
{

const QString kServerId = QStringLiteral("665f00000000000000000001");
// The "dev-" prefix is what the first test looks for when it expects a dependsOn field in the
// queued record, so this id has to keep it and kServerId has to go without it.
const QString kDevId = QStringLiteral("dev-abc-1");
const QString kSavedOffline = QStringLiteral("Status saved offline — will sync when you're back online");

enum class Transport { answered, offline, refused, unanswered };

// One row of the table below. The httpStatus and body fill the scripted PUT reply, so rows in
// which no answer arrives carry 0 and an empty body.
struct StatusCase {
    const char *name;
    Transport transport;
    int httpStatus;
    const char *body;
    QString orderId;
    OrderStatus shownAfter; // the change is to preparing; the order was pending
    bool queued;
    bool reported; // through the error handler
};

// Each row starts from a board that has loaded its list and selected the order; only then is the
// transport changed. Were it changed first, the list could not be loaded from the server in the
// failing rows.
class StatusChange : public BoardFixture, public testing::WithParamInterface<StatusCase>
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        const StatusCase &c = GetParam();
        // The false keeps the board from fetching before serveOrders has scripted the page.
        board->clearAllFilters(false);
        serveOrders(page(Json::array({order(c.orderId.toStdString()), order("665f00000000000000000002")})));
        load();
        // A copy, because the unanswered branch lists the orders anew and then selects this same
        // order again.
        AdminOrder open = board->orders().first();
        board->setSelectedOrder(open);
        // Drops the requests made by load(); otherwise the checks that nothing was sent, or that
        // no list was fetched, would see them.
        server.clearRequests();
        switch (c.transport) {
        case Transport::offline:
            goOffline();
            break;
        case Transport::unanswered: {
            // Nothing listens on the backend's port any more.
            useClient(makeClient(QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::closedPort())));
            // A load through the closed port could not bring a list, so the page is handed
            // straight to the board's response handler.
            board->_handleOrdersResponse(
                AdminOrderResponse::fromJson(page(Json::array({order(c.orderId.toStdString())}))), false);
            board->setSelectedOrder(open);
            break;
        }
        default:
            // What a reload after an accepted change lists.
            serveOrders(page(Json::array({order(c.orderId.toStdString(), "preparing")})));
            // The reload page above already says preparing, so a refused row that wrongly reloaded
            // would show preparing instead of pending and fail.
            server.reply("PUT", "/api/orders/status/" + c.orderId,
                         jsonReply(c.httpStatus, QByteArray(c.body)));
            server.reply("GET", "/api/orders/count", jsonReply(200, R"({"counts":{"preparing":1}})"));
            break;
        }
    }
};

TEST_P(StatusChange, ShowsSendsQueuesOrUndoes)
{
    const StatusCase &c = GetParam();
    QSignalSpy applied(board, &AdminOrderController::orderStatusAppliedLocally);

    await(board->updateOrderStatus(c.orderId, OrderStatus::preparing));

    EXPECT_EQ(shownStatus(c.orderId), c.shownAfter);
    // The list and the selected order are checked apart, since one could be changed or undone
    // without the other.
    EXPECT_EQ(board->selectedOrder()->status, c.shownAfter);
    EXPECT_GE(applied.count(), 1); // the table screens hear of the change at once
    const QList<Json> records = statusRecords();
    // An ASSERT, because records.first() below needs a record to exist.
    ASSERT_EQ(records.size(), c.queued ? 1 : 0);
    if (c.queued) {
        const Json &record = records.first();
        EXPECT_EQ(record["entity"], "order");
        EXPECT_EQ(record["payload"], (Json{{"orderId", c.orderId.toStdString()}, {"status", "preparing"}}));
        EXPECT_EQ(record["retryCount"], 0);
        // An idempotency key lets a receiver recognise a repeated request, so it is fixed when the
        // change is queued: it equals the record's own clientId.
        EXPECT_EQ(record["idempotencyKey"], record["clientId"]);
        // Of the rows below, only OfflineLocalOrder gets here with a "dev-" id; the other local
        // row is refused and leaves no record.
        if (c.orderId.startsWith(QLatin1String("dev-")))
            EXPECT_EQ(record["dependsOn"], c.orderId.toStdString());
        else
            EXPECT_FALSE(record.contains("dependsOn"));
        EXPECT_EQ(messages, QStringList{kSavedOffline});
    } else {
        EXPECT_TRUE(messages.isEmpty());
    }
    // Compares both ways: a refused change has to be reported, and a sent or queued one must not
    // be.
    EXPECT_EQ(!feedback->messages.isEmpty(), c.reported) << feedback->messages.join(u'|').toStdString();

    // The unanswered row is left out of both branches: its client points at another port, so this
    // server's log says nothing about it.
    if (c.transport == Transport::offline) {
        EXPECT_TRUE(server.requests().isEmpty());
    } else if (c.transport != Transport::unanswered) {
        const auto puts = server.requestsTo("/api/orders/status/" + c.orderId);
        // At least one, so that this check does not settle how often a failed change is sent;
        // OneChangeTheBackendFailsIsSentOnce counts that exactly.
        ASSERT_GE(puts.size(), 1);
        EXPECT_EQ(Json::parse(puts.first().body.toStdString()), (Json{{"status", "preparing"}}));
    }
}

TEST_P(StatusChange, SuccessReloadsCountsAndListOnly)
{
    const StatusCase &c = GetParam();
    await(board->updateOrderStatus(c.orderId, OrderStatus::preparing));
    // True for the "Sent" row alone. RefusedInTheAnswer also has status 200 but is reported, and
    // ServerError fails on its 500, so neither may ask for counts or the list.
    const bool sent = c.transport == Transport::answered && c.httpStatus == 200 && !c.queued && !c.reported &&
                      c.shownAfter == OrderStatus::preparing;
    EXPECT_EQ(!server.requestsTo("/api/orders/count").isEmpty(), sent);
    EXPECT_EQ(!orderListRequests().isEmpty(), sent);
}

// A 500 or a missing answer leaves the outcome open, so the new status stays and is queued. A 404
// or "success":false is a refusal, so pending comes back, nothing is queued and the error is
// reported.
INSTANTIATE_TEST_SUITE_P(
    Board, StatusChange,
    testing::Values(
        StatusCase{"Sent", Transport::answered, 200, R"({"success":true})", kServerId, OrderStatus::preparing,
                   false, false},
        StatusCase{"RefusedInTheAnswer", Transport::answered, 200,
                   R"({"success":false,"message":"Order is closed"})", kServerId, OrderStatus::pending, false,
                   true},
        StatusCase{"NotFound", Transport::answered, 404, R"({"message":"Order not found"})", kServerId,
                   OrderStatus::pending, false, true},
        StatusCase{"ServerError", Transport::answered, 500, R"({"message":"boom"})", kServerId,
                   OrderStatus::preparing, true, false},
        StatusCase{"ConnectionRefused", Transport::unanswered, 0, "", kServerId, OrderStatus::preparing, true,
                   false},
        StatusCase{"Offline", Transport::offline, 0, "", kServerId, OrderStatus::preparing, true, false},
        StatusCase{"OfflineLocalOrder", Transport::offline, 0, "", kDevId, OrderStatus::preparing, true,
                   false},
        StatusCase{"OnlineLocalOrderRefused", Transport::answered, 404, R"({"message":"Order not found"})",
                   kDevId, OrderStatus::pending, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BoardFixture, ReceiveTimeOutIsQueuedLikeOffline)
{
    // The receive limit is cut to 200 ms so that the wait for the answer ends soon, while
    // connecting keeps 3000 ms and is not what times out.
    useClient(makeClient(server.baseUrl(), {.baseUrl = {},
                                            .connectTimeout = std::chrono::milliseconds(3000),
                                            .receiveTimeout = std::chrono::milliseconds(200)}));
    server.reply("PUT", "/api/orders/status/" + kServerId, ScriptedReply{200, "{}", {}, 0, true});
    await(board->updateOrderStatus(kServerId, OrderStatus::ready));
    ASSERT_EQ(statusRecords().size(), 1);
    EXPECT_EQ(statusRecords().first()["payload"]["status"], "ready");
    EXPECT_EQ(messages, QStringList{kSavedOffline});
}

TEST_F(BoardFixture, OrderWithoutIdOffersNoChange)
{
    // An empty id has to end the call before it reaches the server, the outbox or the user, so all
    // three are checked.
    await(board->updateOrderStatus(QString(), OrderStatus::ready));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(statusRecords().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BoardFixture, ChangeOfAnOrderNotShownIsStillSent)
{
    server.reply("PUT", "/api/orders/status/" + kServerId, jsonReply(200, R"({"success":true})"));
    QSignalSpy applied(board, &AdminOrderController::orderStatusAppliedLocally);
    // No list was loaded, so there is no row to change: the request and the signal still go out
    // once, and the order is not added to the list.
    await(board->updateOrderStatus(kServerId, OrderStatus::delivered));
    EXPECT_EQ(server.requestsTo("/api/orders/status/" + kServerId).size(), 1);
    EXPECT_EQ(applied.count(), 1);
    EXPECT_TRUE(board->orders().isEmpty());
}

// The backend answered the change with a server error: the change waits in the outbox for the next retry,
// it is not sent again at once.
TEST_F(BoardFixture, OneChangeTheBackendFailsIsSentOnce)
{
    board->clearAllFilters(false);
    serveOrders(page(Json::array({order(kServerId.toStdString())})));
    load();
    server.reply("PUT", "/api/orders/status/" + kServerId, jsonReply(503, R"({"message":"busy"})"));
    sync->onInit(); // the drain wakes whenever the outbox changes
    // Lets requests from the drain's start finish before the log is cleared, so that the PUT
    // counted below belongs to this change.
    QTest::qWait(300);
    server.clearRequests();

    await(board->updateOrderStatus(kServerId, OrderStatus::ready));
    // Gives a drain woken by the new record time to send again; counting at once would miss a
    // second PUT.
    QTest::qWait(300);

    EXPECT_EQ(server.requestsTo("/api/orders/status/" + kServerId).size(), 1);
    ASSERT_EQ(statusRecords().size(), 1);
    EXPECT_EQ(shownStatus(kServerId), OrderStatus::ready);
}

// A counter bill the outbox has sent: a screen opened before still holds this device's identifier.
class SentCounterBill : public BoardFixture, public testing::WithParamInterface<bool>
{
};

TEST_P(SentCounterBill, StatusGoesToTheBackendsIdentifier)
{
    const QString clientId = QStringLiteral("dev-till-1-kz-3");
    // Records which backend identifier the bill's own one now stands for; the status change has to
    // look it up here.
    await(db.putIdMap(clientId, kServerId));
    server.reply("PUT", "/api/orders/status/" + kServerId, jsonReply(200, R"({"success":true})"));
    const bool printed = GetParam();

    if (printed)
        board->completeOrderOnPrint(clientId);
    else
        await(board->updateOrderStatus(clientId, OrderStatus::completed));

    // completeOrderOnPrint is not awaited, so the test polls for its request before counting.
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/api/orders/status/" + kServerId).isEmpty(); }));
    EXPECT_EQ(server.requestsTo("/api/orders/status/" + kServerId).size(), 1);
    EXPECT_TRUE(server.requestsTo("/api/orders/status/" + clientId).isEmpty());
    EXPECT_TRUE(statusRecords().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Board, SentCounterBill, testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "Printed" : "Changed"); });

} // namespace
