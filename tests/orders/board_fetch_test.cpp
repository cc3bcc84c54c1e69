// The board's page fetch: the cache first in the plain state, the backend when online, provisional counter
// bills on top; replace or append by window width; the counts and the orders placed since the last fetch;
// a reload asked for while a page loads.

#include "support/board_fixture.h"

#include "core/models/response_model/table/table_response.h"
#include "features/admin/manual_bill/controller/counter_bill_records.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/outbox_record.h"
#include "services/storage_service/id_gen.h"

#include <functional>

namespace
{

// The ids tell where a row came from: in BoardFetch, kA is just in the cache, kC just in the
// backend's page, and kB both in that page and in a waiting bill.
const std::string kA = "665f00000000000000000001";
const std::string kB = "665f00000000000000000002";
const std::string kC = "665f00000000000000000003";
const std::string kNew = "665f00000000000000000009";

// Seeds three sources with different orders: a cached page, two waiting counter bills and the
// backend's page. The ids shown after a load then tell which sources were used and in what order
// they were merged.
class BoardFetch : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        await(db.saveOrders(page(Json::array({order(kA)}))));
        Json bill = order("dev-bill-1");
        bill["tableId"] = "665f0000000000000000aaaa"; // a counter bill keeps the table's identifier
        storeWaitingBill("dev-bill-1", bill);
        // The bill's order has an id that the backend lists too, so a merged list must show it
        // once. Offline it still appears, since the cached page does not hold it.
        storeWaitingBill("dev-bill-2", order(kB)); // already listed by the backend
        // The numbers after the list are the page, the number of pages and the total of orders.
        serveOrders(page(Json::array({order(kB), order(kC)}), 1, 1, 2));
    }
};

struct FetchCase {
    const char *name;
    bool online;
    bool plain; // filters cleared; otherwise the today filter of a fresh board stays
    QStringList shown;
    bool requested;
    // Told from the size of the cached page: the seeded one holds one order, the backend's holds
    // two.
    bool cacheWritten;
    SyncStatus status;
};

class FetchRules : public BoardFetch, public testing::WithParamInterface<FetchCase>
{
};

// Each case sets the connection and the filters first and then loads once, so the rows, the
// request, the cache and the sync status all result from that single load.
TEST_P(FetchRules, CacheAndProvisionalOrdersOnlyInThePlainState)
{
    const FetchCase &c = GetParam();
    if (!c.online)
        goOffline();
    // Clearing must not start a load of its own, or the request seen below might not be the one
    // from load().
    if (c.plain)
        board->clearAllFilters(/*fetch=*/false);

    load();

    EXPECT_EQ(shownIds(), c.shown);
    EXPECT_EQ(!orderListRequests().isEmpty(), c.requested);
    const Json cached = await(db.getOrders()).value_or(Json());
    EXPECT_EQ(cached["data"].size() == 2, c.cacheWritten);
    EXPECT_EQ(sync->status(), c.status);
    // Being offline does not count as a page error, not even when the list stays empty.
    EXPECT_FALSE(board->pageError.value());
}

// In the plain state the bills go above the page: online this gives dev-bill-1, kB, kC, with kB
// once. Offline the page is the cached kA, and kB comes from its bill. With today's filter neither
// the cache nor the bills are used, so offline nothing is shown and the status is offline rather
// than partially synced.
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

    // Three filters were set before the load, yet one request carries them all.
    ASSERT_EQ(orderListRequests().size(), 1);
    const QUrlQuery query = orderListRequests().at(0).query;
    EXPECT_EQ(query.queryItemValue("status", QUrl::FullyDecoded), "ready");
    EXPECT_EQ(query.queryItemValue("search", QUrl::FullyDecoded), "T4");
    EXPECT_EQ(query.queryItemValue("startDate", QUrl::FullyDecoded), "2026-12-01T00:00:00");
    // The range's last day is sent up to its last second, so orders placed during 14 December are
    // included.
    EXPECT_EQ(query.queryItemValue("endDate", QUrl::FullyDecoded), "2026-12-14T23:59:59");
    EXPECT_EQ(query.queryItemValue("page", QUrl::FullyDecoded), "1");
    EXPECT_EQ(query.queryItemValue("limit", QUrl::FullyDecoded), "20");
    // The waiting bill dev-bill-1 is missing here because the board is filtered.
    EXPECT_EQ(shownIds(), (QStringList{QString::fromStdString(kB), QString::fromStdString(kC)}));
    // The cache is looked up by status; the filtered answer must not have been stored under
    // "ready".
    EXPECT_FALSE(await(db.getOrders(QStringLiteral("ready"))));
}

TEST_F(BoardFetch, ProvisionalBillIsReplacedByTheServerCopyOnceSent)
{
    board->clearAllFilters(false);
    goOffline();
    load();
    ASSERT_EQ(shownIds().first(), "dev-bill-1");
    // The bill holds the table's identifier alone, and the number has to come from a stored table
    // list. The order must still be shown without it.
    EXPECT_FALSE(board->orders().first().tableId.value().tableNumber) << "no table list is stored";

    // The outbox sent the bill: its provisional order is gone and the backend lists the real order.
    await(db.removeProvisionalOrder("dev-bill-1"));
    serveOrders(page(Json::array({order(kNew), order(kB)}), 1, 1, 2));
    sync->applyConnectivity({QStringLiteral("wifi")});
    load();
    // The second waiting bill is still stored, but its order kB is in the backend's page and is
    // not repeated.
    EXPECT_EQ(shownIds(), (QStringList{QString::fromStdString(kNew), QString::fromStdString(kB)}));
}

struct CommittedBillCase {
    const char *name;
    std::function<void(AdminOrderController &)> shown; // the list on screen, before it loads
    int shownPage;
    bool billShown; // afterwards
    bool reloaded;  // page 1 was asked for again
};

class CommittedCounterBill : public BoardFetch, public testing::WithParamInterface<CommittedBillCase>
{
};

// Brings a list on screen, commits a bill and asks the board to show it. The bill can go straight
// on top of the unfiltered first page; elsewhere page 1 is loaded again, and the bill shows there
// if the filters allow it.
TEST_P(CommittedCounterBill, OnlyThePlainFirstPageTakesItOtherListsReload)
{
    const CommittedBillCase &c = GetParam();
    board->clearAllFilters(false);
    c.shown(*board);
    // The totals fit together: 45 orders at 20 to a page make 3 pages, so page 3 exists.
    serveOrders(page(Json::array({order(kB), order(kC)}), c.shownPage, 3, 45));
    load();
    if (c.shownPage != 1)
        await(board->goToPage(c.shownPage));
    ASSERT_EQ(board->currentPage.value(), c.shownPage);
    // From here a reload must be answered as page 1; the earlier reply would still name the page
    // shown before.
    serveOrders(page(Json::array({order(kB), order(kC)}), 1, 3, 45));
    // Drops the requests made while setting up, so the count below covers
    // showCommittedCounterBills alone.
    server.clearRequests();

    storeWaitingBill("dev-bill-3", order("dev-bill-3", "completed"));
    await(board->showCommittedCounterBills());

    EXPECT_EQ(shownIds().contains("dev-bill-3"), c.billShown) << shownIds().join(u',').toStdString();
    // No request in the plain first-page case means that the bill was added from the local store.
    ASSERT_EQ(orderListRequests().size(), c.reloaded ? 1 : 0);
    if (c.reloaded) {
        EXPECT_EQ(orderListRequests().first().query.queryItemValue("page"), "1");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Board, CommittedCounterBill,
    testing::Values(CommittedBillCase{"PlainFirstPage", [](AdminOrderController &) {}, 1, true, false},
                    CommittedBillCase{"Search",
                                      [](AdminOrderController &b) { b.setSearchQuery(QStringLiteral("T4")); },
                                      1, false, true},
                    CommittedBillCase{"DateRange",
                                      [](AdminOrderController &b) {
                                          b.setDateRange(QDate(2026, 12, 1), QDate(2026, 12, 14));
                                      },
                                      1, false, true},
                    // Page 1 reloads, and there the bill is on top.
                    CommittedBillCase{"PageThree", [](AdminOrderController &) {}, 3, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

// A counter bill rung at T3 and not yet accepted by the backend reads on the board as rung: its table and
// its dishes, also once the backend refused it.
class CounterBillRow : public BoardFixture, public testing::WithParamInterface<bool>
{
};

// Builds a bill through CounterBillRecords, stores it as a waiting outbox record with its
// provisional order, and reads it back through an ordinary offline load. The parameter says
// whether the record is then marked as failed, which must not change the row.
TEST_P(CounterBillRow, ShowsTheBillsOwnTableAndDishes)
{
    goOffline();
    TableModel t3;
    t3.id = QStringLiteral("665f0000000000000000aa03");
    t3.tableNumber = QStringLiteral("T3");
    t3.restaurantId = QStringLiteral("665f0000000000000000ee01");
    TableResponse tables;
    tables.tables = {t3};
    await(db.saveTables(tables.toJson()));

    CounterBillSnapshot bill;
    bill.table = t3;
    CartMenuItem dosa;
    dosa.id = QStringLiteral("665f0000000000000000d001");
    dosa.name = QStringLiteral("Masala Dosa");
    dosa.quantity = 2;
    dosa.price = 120;
    CartMenuItem custom;
    custom.id = QStringLiteral("CUSTOM_1");
    custom.name = QStringLiteral("Extra Chutney");
    custom.quantity = 1;
    custom.price = 10;
    bill.cart = {dosa, custom};
    // Two dosas at 120 and one chutney at 10: 2 x 120 + 10 = 250.
    bill.totals.itemTotal = bill.totals.grandTotal = 250;
    ManualBillingRequest request = CounterBillRecords::request(bill);
    // This one id links the request, the provisional order and the outbox record; the row's id and
    // the later status change both depend on it.
    const OutboxId id = IdGen::next();
    CounterBillRecords::stamp(request, id.id, id.createdAt, QStringLiteral("till-1"),
                              QStringLiteral("INV-1"));
    const ManualBillingResponce provisional =
        CounterBillRecords::provisionalResponse(bill, request, id.id, QDateTime::currentDateTime());
    // The outbox record and the provisional order are handed over in one call, under the same id.
    await(db.enqueueBill(makeOutboxRecord(id, QLatin1String(OutboxType::manualBilling),
                                          QStringLiteral("order"), request.toJson()),
                         provisional.order->toJson()));
    const bool refused = GetParam();
    if (refused)
        await(db.updateOutbox(id.id, QStringLiteral("failed")));

    board->clearAllFilters(false);
    load();

    ASSERT_FALSE(board->orders().isEmpty());
    const AdminOrder &row = board->orders().first();
    // Nothing else is stored or reachable, so the first row has to be this bill.
    EXPECT_EQ(row.id, id.id);
    ASSERT_TRUE(row.tableId);
    EXPECT_EQ(row.tableId->tableNumber, "T3");
    // "2 items" or "2 Items", as the translation table in force words it.
    EXPECT_TRUE(BoardRow::itemsPreview(row).endsWith(QStringLiteral(" · Masala Dosa x2, Extra Chutney x1")))
        << BoardRow::itemsPreview(row).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Board, CounterBillRow, testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "Refused" : "Waiting"); });

// A group is an order and those that name it as their parent. "root" is completed but stays
// because "add" is still being prepared; "done1" and "done2" are both closed, so the whole group
// goes; "solo" is open by itself.
TEST_F(BoardFixture, KitchenModeKeepsWholeGroupsWithAnOpenMember)
{
    board->clearAllFilters(false);
    serveOrders(page(Json::array({order("add", "preparing", "root"), order("root", "completed"),
                                  order("done1", "completed"), order("done2", "cancelled", "done1"),
                                  order("solo", "ready")})));
    board->toggleKitchenMode();
    // toggleKitchenMode starts the load itself and returns no task to await, so the busy flag
    // tells when it is over.
    ASSERT_TRUE(waitUntil([&] { return !board->isPageBusy.value(); }));

    EXPECT_EQ(shownIds(), (QStringList{"add", "root", "solo"}));
    ASSERT_EQ(orderListRequests().size(), 1);
    // The backend is asked for "active", but its answer here still holds closed groups: they are
    // removed on the board's side.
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
    // Set before the first load, so that both pages are handled at the same width.
    windowWidth = GetParam().width;
    board->clearAllFilters(false);
    // The replies are given in turn: page 1 of 2 with two orders, then page 2 with one, three in
    // all. The total stays 3 whether the second page is added or replaces the first.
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

// The two widths stand on either side of the boundary: at 1023 the rows add up to a, b, c, and at
// 1024 just c is left.
INSTANTIATE_TEST_SUITE_P(Board, PageTwo,
                         testing::Values(WidthCase{1023, {"a", "b", "c"}}, WidthCase{1024, {"c"}}),
                         [](const auto &info) { return "Width" + std::to_string(info.param.width); });

TEST_F(BoardFixture, ResponseWithoutPagingSetsTheDefaultTotals)
{
    // A value unlike the default, so that the 1 expected below proves a reset and not a leftover.
    board->totalPageCount = 7;
    // Passed straight to the handler, with no request, because the answer has a "data" list and no
    // paging at all.
    board->_handleOrdersResponse(AdminOrderResponse::fromJson(Json{{"data", Json::array({order("a")})}}),
                                 false);
    EXPECT_EQ(board->totalItemCount.value(), 0);
    EXPECT_EQ(board->currentPage.value(), 1);
    EXPECT_EQ(board->pageSize.value(), 20);
    EXPECT_EQ(board->totalPageCount.value(), 1);
}

TEST_F(BoardFixture, CountsComeFromTheCacheThenTheBackend)
{
    // The cached count is for another status than the backend's, so it is clear which of the two
    // is shown.
    await(db.saveOrderCounts(Json{{"counts", {{"ready", 4}}}}));
    goOffline();
    await(board->fetchOrderStatusCount());
    ASSERT_TRUE(board->orderCounts());
    EXPECT_EQ(board->orderCounts()->ready, 4);

    sync->applyConnectivity({QStringLiteral("wifi")});
    await(board->fetchOrderStatusCount());
    EXPECT_EQ(board->orderCounts()->pending, 1);
    // The backend's counts replace the cached ones as a whole. Merging them would have kept the 4
    // ready orders.
    EXPECT_FALSE(board->orderCounts()->ready);
    EXPECT_EQ(await(db.getOrderCounts()).value()["counts"]["pending"], 1);

    // A failed request keeps the counts on screen, but it turns the sync status to offline even
    // though the network is still reported as connected.
    server.reply("GET", "/api/orders/count", jsonReply(500, "{}"));
    await(board->fetchOrderStatusCount());
    EXPECT_EQ(board->orderCounts()->pending, 1);
    EXPECT_EQ(sync->status(), SyncStatus::offline);
}

// Starts from a loaded plain list of kB above kA, so kB is the newest order known and the point
// from which new ones are asked for.
class NewOrders : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        board->clearAllFilters(false);
        serveOrders(page(Json::array({order(kB), order(kA)}), 1, 1, 2));
        load();
        // Forgets the first load, so the tests count just what fetchNewOrdersSinceLast sends.
        server.clearRequests();
    }
};

TEST_F(NewOrders, GoOnTopInTheirOrderAndIntoTheCache)
{
    // The answer repeats kB, which is already listed. Of three orders two are new, so the total
    // goes from 2 to 4, not to 5.
    serveOrders(page(Json::array({order(kNew), order(kC), order(kB)})));
    await(board->fetchNewOrdersSinceLast());

    ASSERT_EQ(orderListRequests().size(), 1);
    // The whole query is compared, so neither page nor filters may be sent along.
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
    // One id is a character too short, the other a character too long. Neither has the form of a
    // backend id, so neither can be sent as afterOrderId.
    for (const std::string &first : {kB.substr(1), kB + "0"}) {
        serveOrders(page(Json::array({order(first), order(kA)})));
        load();
        server.clearRequests();
        await(board->fetchNewOrdersSinceLast());
        ASSERT_EQ(orderListRequests().size(), 1) << first;
        EXPECT_FALSE(orderListRequests().at(0).query.hasQueryItem("afterOrderId")) << first;
        // The fallback is an ordinary load of page 1.
        EXPECT_EQ(orderListRequests().at(0).query.queryItemValue("page", QUrl::FullyDecoded), "1") << first;
    }
}

TEST_F(NewOrders, FailureReloadsAndOfflineDoesNothing)
{
    // The failing answer is for the new orders, the second for the full reload that follows it.
    server.replySequence("GET", "/api/orders",
                         {jsonReply(500, "{}"),
                          jsonReply(200, QByteArray::fromStdString(page(Json::array({order(kC)})).dump()))});
    await(board->fetchNewOrdersSinceLast());
    EXPECT_EQ(orderListRequests().size(), 2);
    // The reload replaces the list: kC stands alone instead of going above kB and kA.
    EXPECT_EQ(shownIds(), QStringList{QString::fromStdString(kC)});

    goOffline();
    server.clearRequests();
    await(board->fetchNewOrdersSinceLast());
    EXPECT_TRUE(orderListRequests().isEmpty());
}

// Orders opened (the section shown, then its page), then something asks for page 1 while that load's
// request is out: the same ask is met by the load; a live event or a filter change is followed by one more
// load, whose answer is the list left shown.
struct AskMidLoad {
    const char *name;
    std::function<void(AdminOrderController &)> ask;
    // Counts the opening load too, so 1 means that the ask caused no request of its own.
    int requests;
    std::optional<QString> lastStatus; // the last request's status filter
    bool newerList;                    // the second answer is shown
};

class ReloadDuringLoad : public BoardFixture, public testing::WithParamInterface<AskMidLoad>
{
};

// Holds the first answer back, makes the ask in the meantime and then waits for the list to
// settle. The two answers differ by kNew, so the ids left on screen tell which one was applied
// last.
TEST_P(ReloadDuringLoad, IsMetByTheLoadOrFollowsItOnce)
{
    // The 300 ms delay keeps the first request open while the ask is made; with an immediate
    // answer the ask could come after the load.
    ScriptedReply slow = jsonReply(200, QByteArray::fromStdString(page(Json::array({order(kA)})).dump()));
    slow.delayMs = 300;
    const ScriptedReply newer =
        jsonReply(200, QByteArray::fromStdString(page(Json::array({order(kNew), order(kA)})).dump()));
    server.replySequence("GET", "/api/orders", {slow, newer});
    board->clearAllFilters(false); // Orders was left earlier

    board->clearAllFilters();    // Orders shown again
    board->catchUpWithFilters(); // its page built
    // Showing the section and building its page both want the list, yet one request goes out. The
    // ask must not come before that request.
    ASSERT_TRUE(waitUntil([this] { return orderListRequests().size() == 1; }));
    GetParam().ask(*board);
    // Asking for the first page again joins what is already running, so this wait does not add to
    // the number of requests.
    await(board->loadFirstPage(false)); // ends once the list the filters say is shown

    ASSERT_EQ(orderListRequests().size(), GetParam().requests);
    // queryItemValue gives an empty string for a missing item, so an absent status filter compares
    // equal to "".
    EXPECT_EQ(orderListRequests().last().query.queryItemValue("status"), GetParam().lastStatus.value_or(""));
    const QStringList older{QString::fromStdString(kA)};
    const QStringList newerIds{QString::fromStdString(kNew), QString::fromStdString(kA)};
    EXPECT_EQ(shownIds(), GetParam().newerList ? newerIds : older);
    EXPECT_FALSE(board->isPageBusy.value());
}

INSTANTIATE_TEST_SUITE_P(
    Board, ReloadDuringLoad,
    testing::Values(AskMidLoad{"Opening", [](AdminOrderController &) {}, 1, std::nullopt, false},
                    AskMidLoad{"TheSameAsk", [](AdminOrderController &b) { b.clearAllFilters(); }, 1,
                               std::nullopt, false},
                    AskMidLoad{"ALiveEvent",
                               [](AdminOrderController &b) {
                                   // Two events arrive during the load and are still met by a
                                   // single further request: 2 in all, not 3.
                                   GuardedZone::spawn(b.fetchOrders(false));
                                   GuardedZone::spawn(b.fetchOrders(false));
                               },
                               2, std::nullopt, true},
                    AskMidLoad{"AFilterChange",
                               [](AdminOrderController &b) { b.selectStatusFilter(OrderStatus::pending); }, 2,
                               QStringLiteral("pending"), true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
