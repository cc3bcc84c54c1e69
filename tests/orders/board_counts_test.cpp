// What the board shows stays true to the backend and to this device's unsent writes: a page with a mistyped
// order shows the others; a status change waiting in the outbox survives a reload of the board; the
// per-status counts follow a counter bill (at once, and again once the outbox sent it), a status change and
// a live event.

#include "support/board_fixture.h"

#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "services/socket/admin_socket_service.h"
#include "shell/feature_wiring.h"

#include <QTableView>

namespace
{

const std::string kA = "665f0000000000000000e001";
const std::string kB = "665f0000000000000000e002";
const std::string kC = "665f0000000000000000e003";

class BoardTruth : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        board->clearAllFilters(false);
    }

    void serveCounts(const char *counts)
    {
        server.reply("GET", "/api/orders/count",
                     jsonReply(200, QByteArray(R"({"restaurantId":"r1","counts":)") + counts + "}"));
    }

    int count(OrderStatus status) const
    {
        const auto counts = board->orderCounts();
        if (!counts)
            return -1;
        switch (status) {
        case OrderStatus::pending:
            return counts->pending.value_or(0);
        case OrderStatus::preparing:
            return counts->preparing.value_or(0);
        case OrderStatus::ready:
            return counts->ready.value_or(0);
        case OrderStatus::delivered:
            return counts->delivered.value_or(0);
        case OrderStatus::completed:
            return counts->completed.value_or(0);
        case OrderStatus::cancelled:
            return counts->cancelled.value_or(0);
        }
        return -1;
    }

    // A counter bill committed on this device: its outbox record and its provisional (completed) order.
    QString commitBill()
    {
        const OutboxId id = IdGen::next();
        Json bill{{"_id", id.id.toStdString()},
                  {"orderNumber", "OFFLINE-1"},
                  {"status", "completed"},
                  {"tableId", "665f0000000000000000aaaa"}};
        await(db.enqueueBill(makeOutboxRecord(id, QLatin1String(OutboxType::manualBilling),
                                              QStringLiteral("order"), Json{{"items", Json::array()}}),
                             bill));
        return id.id;
    }
};

TEST_F(BoardTruth, AMistypedOrderIsLeftOutAndLoggedAndTheOthersAreShown)
{
    Json bad = order(kB);
    bad["items"] = Json::array({{{"name", "Dosa"}, {"quantity", 2.0}}}); // a count that is no integer
    serveOrders(page(Json::array({order(kA), bad, order(kC, "ready")}), 1, 1, 3));

    load();

    EXPECT_EQ(shownIds(), (QStringList{QString::fromStdString(kA), QString::fromStdString(kC)}));
    EXPECT_FALSE(board->pageError.value());
    EXPECT_TRUE(logText().contains("⚠️ Order left off the board: data[1].items[0].quantity"))
        << logText();
    OrderTableDesktop table(board);
    EXPECT_EQ(table.view()->model()->rowCount(), 2);
    EXPECT_FALSE(table.findChild<QWidget *>("emptyOrders")) << "the board says no orders were found";

    // The cached first page keeps the good orders too.
    goOffline();
    makeBoard();
    board->clearAllFilters(false);
    load();
    EXPECT_EQ(shownIds(), (QStringList{QString::fromStdString(kA), QString::fromStdString(kC)}));
}

TEST_F(BoardTruth, AStatusChangeWaitingInTheOutboxStaysWhenTheBoardIsOpenedAgain)
{
    serveOrders(page(Json::array({order(kA), order(kB)}), 1, 1, 2));
    load();
    goOffline();
    await(board->updateOrderStatus(QString::fromStdString(kA), OrderStatus::preparing));
    await(board->updateOrderStatus(QString::fromStdString(kA), OrderStatus::delivered));
    await(board->updateOrderStatus(QString::fromStdString(kB), OrderStatus::ready));
    ASSERT_EQ(statusRecords().size(), 3);

    // The board is opened again: its page comes from the cache, which predates the changes.
    makeBoard();
    board->clearAllFilters(false);
    load();
    EXPECT_EQ(shownStatus(QString::fromStdString(kA)), OrderStatus::delivered) << "the last change wins";
    EXPECT_EQ(shownStatus(QString::fromStdString(kB)), OrderStatus::ready);
}

TEST_F(BoardTruth, AStatusChangeMovesItsOrderBetweenTheCountsAtOnce)
{
    serveOrders(page(Json::array({order(kA), order(kB, "ready")}), 1, 1, 2));
    serveCounts(R"({"pending":2,"ready":1,"completed":4})");
    load();
    await(board->fetchOrderStatusCount());
    ASSERT_EQ(count(OrderStatus::pending), 2);

    goOffline();
    await(board->updateOrderStatus(QString::fromStdString(kA), OrderStatus::ready));
    EXPECT_EQ(count(OrderStatus::pending), 1);
    EXPECT_EQ(count(OrderStatus::ready), 2);
    EXPECT_EQ(count(OrderStatus::completed), 4);

    // Opened again offline, the board reads the counts it kept.
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<Json> kept = await(db.getOrderCounts());
        return kept && (*kept)["counts"]["ready"] == 2;
    }));
    makeBoard();
    await(board->fetchOrderStatusCount());
    EXPECT_EQ(count(OrderStatus::pending), 1);
    EXPECT_EQ(count(OrderStatus::ready), 2);
}

TEST_F(BoardTruth, ACounterBillCountsAtOnceAndTheBackendsCountsFollowOnceItIsSent)
{
    QObject wiring;
    wireFeatures(&wiring);
    board = nullptr;
    makeBoard(/*registered=*/true);
    board->clearAllFilters(false);
    serveCounts(R"({"pending":1,"completed":6})");
    await(board->fetchOrderStatusCount());
    ASSERT_EQ(count(OrderStatus::completed), 6);

    const QString bill = commitBill();
    Q_EMIT SessionState::instance().counterBillCommitted(bill);
    EXPECT_TRUE(waitUntil([&] { return count(OrderStatus::completed) == 7; }))
        << "the unsent bill is not counted: " << count(OrderStatus::completed);
    EXPECT_EQ(count(OrderStatus::pending), 1);

    // The outbox sent it: the backend counts it now (and a bill of another device), the provisional order
    // is gone.
    serveCounts(R"({"pending":1,"completed":8})");
    await(db.updateOutbox(bill, QString::fromLatin1(OutboxStatus::synced)));
    await(db.removeProvisionalOrder(bill));
    await(sync->refreshOutboxCount());
    EXPECT_TRUE(waitUntil([&] { return count(OrderStatus::completed) == 8; }))
        << "the counts did not follow the outbox: " << count(OrderStatus::completed);
}

TEST_F(BoardTruth, ALiveStatusEventReloadsTheListAndTheCounts)
{
    auto *socket = Get::put(new AdminSocketService, true);
    socket->disconnect(); // the test hands it its events itself
    QObject wiring;
    wireFeatures(&wiring);
    makeBoard(/*registered=*/true);
    board->clearAllFilters(false);
    serveOrders(page(Json::array({order(kA)}), 1, 1, 1));
    serveCounts(R"({"pending":1})");
    load();
    await(board->fetchOrderStatusCount());

    // Another device moved the order on.
    serveOrders(page(Json::array({order(kA, "ready")}), 1, 1, 1));
    serveCounts(R"({"ready":1})");
    socket->handleEvent(QStringLiteral("orderStatusUpdated"), Json{{"orderId", kA}, {"status", "ready"}});

    EXPECT_TRUE(waitUntil([&] { return shownStatus(QString::fromStdString(kA)) == OrderStatus::ready; }));
    EXPECT_TRUE(
        waitUntil([&] { return count(OrderStatus::ready) == 1 && count(OrderStatus::pending) == 0; }));
}

} // namespace
