// The board catches up once the staff live connection is back: events sent while it was lost never arrive,
// so the registered board reloads its page and its counts.

#include "support/board_fixture.h"

#include "services/socket/admin_socket_service.h"
#include "shell/feature_wiring.h"

namespace
{

class BoardLiveConnection : public BoardFixture
{
};

TEST_F(BoardLiveConnection, TheBoardReloadsItsPageAndCountsOnceTheConnectionIsBack)
{
    QObject wiring;
    auto *socket = Get::put(new AdminSocketService);
    socket->disconnect(); // the connection's return is announced directly here
    wireFeatures(&wiring);
    server.reply("GET", "/api/orders/count", jsonReply(200, R"({"counts":{"pending":1}})"));
    serveOrders(page(Json::array({order("665f000000000000000000a1", "pending")})));
    makeBoard(/*registered=*/true);
    load(false);
    await(board->fetchOrderStatusCount());
    ASSERT_EQ(shownStatus("665f000000000000000000a1"), OrderStatus::pending);
    const qsizetype countRequests = server.requestsTo(QStringLiteral("/api/orders/count")).size();

    // While the connection was lost, another device readied the order and a guest ordered.
    server.reply("GET", "/api/orders/count", jsonReply(200, R"({"counts":{"pending":1,"ready":1}})"));
    serveOrders(page(Json::array(
        {order("665f000000000000000000a2", "pending"), order("665f000000000000000000a1", "ready")})));
    Q_EMIT socket->connectionRestored();
    ASSERT_TRUE(waitUntil([&] {
        return shownStatus("665f000000000000000000a1") == OrderStatus::ready &&
               shownStatus("665f000000000000000000a2") == OrderStatus::pending;
    })) << shownIds().join(u',').toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return server.requestsTo(QStringLiteral("/api/orders/count")).size() > countRequests;
    })) << "the counts are not reloaded";
}

} // namespace
