// What the board shows stays true to the backend and to this device's unsent writes: a page with a mistyped
// order shows the others; a status change waiting in the outbox survives a reload of the board.

#include "support/board_fixture.h"

#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"

#include <QTableView>

namespace board_truth_test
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
        << logText().toStdString();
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

enum class Reopened { offline, backendRefuses, backendBehind };

class QueuedChangesOnReopen : public BoardTruth, public testing::WithParamInterface<Reopened>
{
};

TEST_P(QueuedChangesOnReopen, AStatusChangeWaitingInTheOutboxStaysWhenTheBoardIsOpenedAgain)
{
    serveOrders(page(Json::array({order(kA), order(kB)}), 1, 1, 2));
    load();
    goOffline();
    await(board->updateOrderStatus(QString::fromStdString(kA), OrderStatus::preparing));
    await(board->updateOrderStatus(QString::fromStdString(kA), OrderStatus::delivered));
    await(board->updateOrderStatus(QString::fromStdString(kB), OrderStatus::ready));
    ASSERT_EQ(statusRecords().size(), 3);

    // The board is opened again: its page comes from the cache, which predates the changes, and the
    // backend cannot be reached, refuses, or has not received the changes yet.
    if (GetParam() != Reopened::offline) {
        const int answer = GetParam() == Reopened::backendRefuses ? 500 : 200;
        serveOrders(page(Json::array({order(kA), order(kB)}), 1, 1, 2));
        if (answer != 200)
            server.reply("GET", "/api/orders", jsonReply(answer, R"({"message":"down"})"));
        server.reply("PUT", QString::fromStdString("/api/orders/status/" + kA),
                     jsonReply(503, R"({"message":"down"})"));
        server.reply("PUT", QString::fromStdString("/api/orders/status/" + kB),
                     jsonReply(503, R"({"message":"down"})"));
        sync->applyConnectivity({QStringLiteral("wifi")});
    }
    makeBoard();
    board->clearAllFilters(false);
    load();
    EXPECT_EQ(shownStatus(QString::fromStdString(kA)), OrderStatus::delivered) << "the last change wins";
    EXPECT_EQ(shownStatus(QString::fromStdString(kB)), OrderStatus::ready);
}

INSTANTIATE_TEST_SUITE_P(BoardTruth, QueuedChangesOnReopen,
                         testing::Values(Reopened::offline, Reopened::backendRefuses,
                                         Reopened::backendBehind),
                         [](const auto &info) {
                             switch (info.param) {
                             case Reopened::offline:
                                 return std::string("Offline");
                             case Reopened::backendRefuses:
                                 return std::string("BackendRefuses");
                             case Reopened::backendBehind:
                                 return std::string("BackendBehind");
                             }
                             return std::string();
                         });

} // namespace board_truth_test
