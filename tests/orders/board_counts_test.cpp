// The toolbar's per-status counts follow what happens on the board: a status change kept in the outbox
// moves its order between the counts (also in the stored copy read offline), a counter bill not yet on the
// backend is counted on top of the backend's counts, and a live "orderStatusUpdated" reloads the counts and
// the page.

#include "support/board_fixture.h"

#include "features/admin/orders/widgets/order_search_bar.h"
#include "services/socket/admin_socket_service.h"
#include "session/session_state.h"
#include "shell/feature_wiring.h"

#include <QMenu>
#include <QToolButton>

namespace
{

class BoardCounts : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        Translator::instance().setTable(AppTranslations::keys());
        serveCounts(R"({"pending":2,"preparing":1,"completed":6})");
        serveOrders(page(Json::array(
            {order("665f000000000000000000a1", "pending"), order("665f000000000000000000a2", "pending")})));
        toolbar = std::make_unique<OrderSearchBar>(board, /*wide=*/true);
    }

    void TearDown() override
    {
        toolbar.reset();
        BoardFixture::TearDown();
    }

    void serveCounts(const char *counts)
    {
        server.reply("GET", "/api/orders/count",
                     jsonReply(200, QByteArray("{\"counts\":") + counts + QByteArray("}")));
    }

    // The status filter's menu as read: "All" and one "<Status>\t<count>" entry per status.
    QStringList shownCounts() const
    {
        QStringList entries;
        for (QAction *entry : toolbar->statusFilter()->menu()->actions())
            if (!entry->isSeparator() && entry->text() != QStringLiteral("All"))
                entries << entry->text();
        return entries;
    }

    QString filterText() const { return toolbar->statusFilter()->text(); }

    std::unique_ptr<OrderSearchBar> toolbar;
};

const QStringList kServedCounts{"Pending\t2",   "Preparing\t1", "Ready\t0",
                                "Delivered\t0", "Completed\t6", "Cancelled\t0"};

TEST_F(BoardCounts, AStatusChangeKeptOfflineMovesItsOrderBetweenTheCounts)
{
    await(board->fetchOrderStatusCount());
    load(false);
    ASSERT_EQ(shownCounts(), kServedCounts);
    EXPECT_EQ(filterText(), "All  9");

    goOffline();
    await(board->updateOrderStatus(QStringLiteral("665f000000000000000000a1"), OrderStatus::ready));
    ASSERT_EQ(statusRecords().size(), 1);
    const QStringList moved{"Pending\t1",   "Preparing\t1", "Ready\t1",
                            "Delivered\t0", "Completed\t6", "Cancelled\t0"};
    EXPECT_EQ(shownCounts(), moved);
    EXPECT_EQ(filterText(), "All  9");

    // Read again offline, the stored counts keep the change.
    await(board->fetchOrderStatusCount());
    EXPECT_EQ(shownCounts(), moved);
}

TEST_F(BoardCounts, ACounterBillNotYetOnTheBackendIsCountedOnTop)
{
    Json bill = order("dev-bill-1", "completed");
    bill["createdAt"] = "2026-12-14T10:00:00.000Z";
    storeWaitingBill("dev-bill-1", bill);
    for (const bool online : {true, false}) {
        if (!online)
            goOffline();
        await(board->fetchOrderStatusCount());
        EXPECT_EQ(shownCounts(), (QStringList{"Pending\t2", "Preparing\t1", "Ready\t0", "Delivered\t0",
                                              "Completed\t7", "Cancelled\t0"}))
            << (online ? "from the backend" : "from the stored copy");
        EXPECT_EQ(filterText(), "All  10");
    }

    // Accepted by the backend, the bill leaves the store and the backend counts it.
    await(db.removeProvisionalOrder(QStringLiteral("dev-bill-1")));
    sync->applyConnectivity({QStringLiteral("wifi")});
    serveCounts(R"({"pending":2,"preparing":1,"completed":7})");
    await(board->fetchOrderStatusCount());
    EXPECT_EQ(filterText(), "All  10");
}

TEST_F(BoardCounts, ALiveStatusEventReloadsTheCountsAndThePage)
{
    QObject wiring;
    auto *socket = Get::put(new AdminSocketService);
    socket->disconnect(); // events are handed to it directly here
    wireFeatures(&wiring);
    toolbar.reset();
    makeBoard(/*registered=*/true); // the live events reach the registered board
    toolbar = std::make_unique<OrderSearchBar>(board, /*wide=*/true);
    await(board->fetchOrderStatusCount());
    load(false);
    ASSERT_EQ(filterText(), "All  9");
    const qsizetype listed = orderListRequests().size();

    // Another device readied an order: the backend says so, and the live event follows.
    serveCounts(R"({"pending":1,"preparing":1,"ready":1,"completed":6})");
    serveOrders(page(Json::array(
        {order("665f000000000000000000a1", "ready"), order("665f000000000000000000a2", "pending")})));
    socket->handleEvent(QStringLiteral("orderStatusUpdated"),
                        Json{{"orderId", "665f000000000000000000a1"}, {"status", "ready"}});
    ASSERT_TRUE(waitUntil([&] {
        return shownCounts().contains("Ready\t1") &&
               shownStatus("665f000000000000000000a1") == OrderStatus::ready;
    })) << shownCounts().join(u',').toStdString();
    EXPECT_GT(orderListRequests().size(), listed);
    EXPECT_EQ(filterText(), "All  9");
}

} // namespace
