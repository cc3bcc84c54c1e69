// The board's page fetch: the cache first in the plain state, the backend when online, provisional counter
// bills on top; replace or append by window width; the counts and the orders placed since the last fetch.

#include "support/board_fixture.h"

namespace
{

const std::string kA = "665f00000000000000000001";
const std::string kB = "665f00000000000000000002";
const std::string kC = "665f00000000000000000003";
const std::string kNew = "665f00000000000000000009";

class BoardFetch : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        await(db.saveOrders(page(Json::array({order(kA)}))));
        Json bill = order("dev-bill-1");
        bill["tableId"] = "665f0000000000000000aaaa"; // a counter bill keeps the table's identifier
        await(db.saveProvisionalOrder("dev-bill-1", bill));
        await(db.saveProvisionalOrder("dev-bill-2", order(kB))); // already listed by the backend
        serveOrders(page(Json::array({order(kB), order(kC)}), 1, 1, 2));
    }
};

struct FetchCase {
    const char *name;
    bool online;
    bool plain; // filters cleared; otherwise the today filter of a fresh board stays
    QStringList shown;
    bool requested;
    bool cacheWritten;
    SyncStatus status;
};

class FetchRules : public BoardFetch, public testing::WithParamInterface<FetchCase>
{
};

TEST_P(FetchRules, CacheAndProvisionalOrdersOnlyInThePlainState)
{
    const FetchCase &c = GetParam();
    if (!c.online)
        goOffline();
    if (c.plain)
        board->clearAllFilters(/*fetch=*/false);

    load();

    EXPECT_EQ(shownIds(), c.shown);
    EXPECT_EQ(!orderListRequests().isEmpty(), c.requested);
    const Json cached = await(db.getOrders()).value_or(Json());
    EXPECT_EQ(cached["data"].size() == 2, c.cacheWritten);
    EXPECT_EQ(sync->status(), c.status);
    EXPECT_FALSE(board->pageError.value());
}

INSTANTIATE_TEST_SUITE_P(
    Board, FetchRules,
    testing::Values(FetchCase{"PlainOnline",
                              true,
                              true,
                              {"dev-bill-1", QString::fromStdString(kB), QString::fromStdString(kC)},
                              true,
                              true,
                              SyncStatus::synced},
                    FetchCase{"PlainOffline",
                              false,
                              true,
                              {"dev-bill-1", QString::fromStdString(kB), QString::fromStdString(kA)},
                              false,
                              false,
                              SyncStatus::partiallySynced},
                    FetchCase{"TodayOnline",
                              true,
                              false,
                              {QString::fromStdString(kB), QString::fromStdString(kC)},
                              true,
                              false,
                              SyncStatus::synced},
                    FetchCase{"TodayOffline", false, false, {}, false, false, SyncStatus::offline}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BoardFetch, RequestCarriesTheFiltersAndSearchSkipsTheCache)
{
    board->clearAllFilters(false);
    board->setSelectedStatus(OrderStatus::ready);
    board->setSearchQuery(QStringLiteral("T4"));
    board->setDateRange(QDate(2026, 12, 1), QDate(2026, 12, 14));
    load();

    ASSERT_EQ(orderListRequests().size(), 1);
    const QUrlQuery query = orderListRequests().at(0).query;
    EXPECT_EQ(query.queryItemValue("status", QUrl::FullyDecoded), "ready");
    EXPECT_EQ(query.queryItemValue("search", QUrl::FullyDecoded), "T4");
    EXPECT_EQ(query.queryItemValue("startDate", QUrl::FullyDecoded), "2026-12-01T00:00:00");
    EXPECT_EQ(query.queryItemValue("endDate", QUrl::FullyDecoded), "2026-12-14T23:59:59");
    EXPECT_EQ(query.queryItemValue("page", QUrl::FullyDecoded), "1");
    EXPECT_EQ(query.queryItemValue("limit", QUrl::FullyDecoded), "20");
    EXPECT_EQ(shownIds(), (QStringList{QString::fromStdString(kB), QString::fromStdString(kC)}));
    EXPECT_FALSE(await(db.getOrders(QStringLiteral("ready"))));
}

TEST_F(BoardFetch, ProvisionalBillIsReplacedByTheServerCopyOnceSent)
{
    board->clearAllFilters(false);
    goOffline();
    load();
    ASSERT_EQ(shownIds().first(), "dev-bill-1");
    EXPECT_FALSE(board->orders().first().tableId.has_value());

    // The outbox sent the bill: its provisional order is gone and the backend lists the real order.
    await(db.removeProvisionalOrder("dev-bill-1"));
    serveOrders(page(Json::array({order(kNew), order(kB)}), 1, 1, 2));
    sync->applyConnectivity({QStringLiteral("wifi")});
    load();
    EXPECT_EQ(shownIds(), (QStringList{QString::fromStdString(kNew), QString::fromStdString(kB)}));
}

TEST_F(BoardFixture, KitchenModeKeepsWholeGroupsWithAnOpenMember)
{
    board->clearAllFilters(false);
    serveOrders(page(Json::array({order("add", "preparing", "root"), order("root", "completed"),
                                  order("done1", "completed"), order("done2", "cancelled", "done1"),
                                  order("solo", "ready")})));
    board->toggleKitchenMode();
    ASSERT_TRUE(waitUntil([&] { return !board->isPageBusy.value(); }));

    EXPECT_EQ(shownIds(), (QStringList{"add", "root", "solo"}));
    ASSERT_EQ(orderListRequests().size(), 1);
    EXPECT_EQ(orderListRequests().at(0).query.queryItemValue("status", QUrl::FullyDecoded), "active");
    EXPECT_EQ(board->filterLabel(), "Kitchen");
}

struct WidthCase {
    int width;
    QStringList shown;
};

class PageTwo : public BoardFixture, public testing::WithParamInterface<WidthCase>
{
};

TEST_P(PageTwo, AppendsBelowTheDesktopWidthAndReplacesFromIt)
{
    windowWidth = GetParam().width;
    board->clearAllFilters(false);
    server.replySequence(
        "GET", "/api/orders",
        {jsonReply(200,
                   QByteArray::fromStdString(page(Json::array({order("a"), order("b")}), 1, 2, 3).dump())),
         jsonReply(200, QByteArray::fromStdString(page(Json::array({order("c")}), 2, 2, 3).dump()))});
    load();
    await(board->loadNextPage());

    EXPECT_EQ(shownIds(), GetParam().shown);
    EXPECT_EQ(board->currentPage.value(), 2);
    EXPECT_EQ(board->totalItemCount.value(), 3);
}

INSTANTIATE_TEST_SUITE_P(Board, PageTwo,
                         testing::Values(WidthCase{1023, {"a", "b", "c"}}, WidthCase{1024, {"c"}}),
                         [](const auto &info) { return "Width" + std::to_string(info.param.width); });

TEST_F(BoardFixture, ResponseWithoutPagingSetsTheDefaultTotals)
{
    board->totalPageCount = 7;
    board->_handleOrdersResponse(AdminOrderResponse::fromJson(Json{{"data", Json::array({order("a")})}}),
                                 false);
    EXPECT_EQ(board->totalItemCount.value(), 0);
    EXPECT_EQ(board->currentPage.value(), 1);
    EXPECT_EQ(board->pageSize.value(), 20);
    EXPECT_EQ(board->totalPageCount.value(), 1);
}

TEST_F(BoardFixture, CountsComeFromTheCacheThenTheBackend)
{
    await(db.saveOrderCounts(Json{{"counts", {{"ready", 4}}}}));
    goOffline();
    await(board->fetchOrderStatusCount());
    ASSERT_TRUE(board->orderCounts());
    EXPECT_EQ(board->orderCounts()->ready, 4);

    sync->applyConnectivity({QStringLiteral("wifi")});
    await(board->fetchOrderStatusCount());
    EXPECT_EQ(board->orderCounts()->pending, 1);
    EXPECT_FALSE(board->orderCounts()->ready);
    EXPECT_EQ(await(db.getOrderCounts()).value()["counts"]["pending"], 1);

    server.reply("GET", "/api/orders/count", jsonReply(500, "{}"));
    await(board->fetchOrderStatusCount());
    EXPECT_EQ(board->orderCounts()->pending, 1);
    EXPECT_EQ(sync->status(), SyncStatus::offline);
}

class NewOrders : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        board->clearAllFilters(false);
        serveOrders(page(Json::array({order(kB), order(kA)}), 1, 1, 2));
        load();
        server.clearRequests();
    }
};

TEST_F(NewOrders, GoOnTopInTheirOrderAndIntoTheCache)
{
    serveOrders(page(Json::array({order(kNew), order(kC), order(kB)})));
    await(board->fetchNewOrdersSinceLast());

    ASSERT_EQ(orderListRequests().size(), 1);
    EXPECT_EQ(orderListRequests().at(0).query.toString(), QString::fromStdString("afterOrderId=" + kB));
    const QStringList expected{QString::fromStdString(kNew), QString::fromStdString(kC),
                               QString::fromStdString(kB), QString::fromStdString(kA)};
    EXPECT_EQ(shownIds(), expected);
    EXPECT_EQ(board->totalItemCount.value(), 4);
    const Json cached = await(db.getOrders()).value();
    EXPECT_EQ(cached["data"][0]["_id"], kNew);
    EXPECT_EQ(cached["data"].size(), 4u);
}

TEST_F(NewOrders, AnOrderAlreadyListedChangesNothing)
{
    serveOrders(page(Json::array({order(kB)})));
    await(board->fetchNewOrdersSinceLast());
    EXPECT_EQ(shownIds(), (QStringList{QString::fromStdString(kB), QString::fromStdString(kA)}));
    EXPECT_EQ(board->totalItemCount.value(), 2);
}

TEST_F(NewOrders, FirstIdThatIsNoServerIdReloadsInstead)
{
    for (const std::string &first : {kB.substr(1), kB + "0"}) {
        serveOrders(page(Json::array({order(first), order(kA)})));
        load();
        server.clearRequests();
        await(board->fetchNewOrdersSinceLast());
        ASSERT_EQ(orderListRequests().size(), 1) << first;
        EXPECT_FALSE(orderListRequests().at(0).query.hasQueryItem("afterOrderId")) << first;
        EXPECT_EQ(orderListRequests().at(0).query.queryItemValue("page", QUrl::FullyDecoded), "1") << first;
    }
}

TEST_F(NewOrders, FailureReloadsAndOfflineDoesNothing)
{
    server.replySequence("GET", "/api/orders",
                         {jsonReply(500, "{}"),
                          jsonReply(200, QByteArray::fromStdString(page(Json::array({order(kC)})).dump()))});
    await(board->fetchNewOrdersSinceLast());
    EXPECT_EQ(orderListRequests().size(), 2);
    EXPECT_EQ(shownIds(), QStringList{QString::fromStdString(kC)});

    goOffline();
    server.clearRequests();
    await(board->fetchNewOrdersSinceLast());
    EXPECT_TRUE(orderListRequests().isEmpty());
}

} // namespace
