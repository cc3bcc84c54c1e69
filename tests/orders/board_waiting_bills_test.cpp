// This device's counter bills waiting for the backend on the board: only the signed-in restaurant's are
// listed, counted and added to the sales; they stay in sight when the backend cannot be reached; and the
// bills the board already knows follow every change of the store between loads.

#include "support/board_fixture.h"

namespace
{

// Without a "dev-" prefix, so waitingIds() skips it while shownIds() lists it.
const std::string kServerOrder = "665f000000000000000000f1";
// The two profiles differ in restaurantId, which decides whose bills are shown. A bill belongs to
// the profile saved last before it was rung.
const Json restaurantOne = {{"user", {{"_id", "u1"}, {"restaurantId", "r1"}}}};
const Json restaurantTwo = {{"user", {{"_id", "u2"}, {"restaurantId", "r2"}}}};

// Scripts a page with one backend order but does not load it, so that each test can first put its
// bills in the store and choose when the board reads them.
class BoardBills : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        board->clearAllFilters(/*fetch=*/false);
        serveOrders(page(Json::array({order(kServerOrder)}), 1, 1, 1));
    }

    // A completed counter bill of 250 rung now, under the restaurant signed in.
    void ringBill(const std::string &id)
    {
        Json bill = order(id, "completed");
        // A fixed 250 makes the sums easy to trace: two bills listed give sales of 500.
        bill["charges"] = {{"grandTotal", 250}};
        storeWaitingBill(id, bill);
    }

    // Keeps the order of the rows on the board, so comparing the result also checks how the bills
    // are sorted.
    QStringList waitingIds() const
    {
        QStringList ids;
        for (const QString &id : shownIds())
            if (id.startsWith(QLatin1String("dev-")))
                ids << id;
        return ids;
    }
};

struct OwnerCase {
    const char *name;
    const Json *signedIn;
    QStringList shown;
    int completedCount; // the backend counts none
    // 250 for each bill shown; the backend's order adds nothing, which is why the row without
    // bills expects 0.
    double sales;
};

class SharedTill : public BoardBills, public testing::WithParamInterface<OwnerCase>
{
};

TEST_P(SharedTill, ListsCountsAndAddsUpOnlyTheSignedInRestaurantsBills)
{
    const OwnerCase &c = GetParam();
    // The first restaurant has to be signed in before the bills are rung, since both must be its
    // own in either row. The profile is switched only afterwards, as on a till that changes hands.
    await(db.saveUserProfile(restaurantOne));
    ringBill("dev-r1-a");
    ringBill("dev-r1-b");
    await(db.saveUserProfile(*c.signedIn));

    load();
    await(board->fetchOrderStatusCount());

    EXPECT_EQ(waitingIds(), c.shown);
    // The counts are optional and dereferenced next, so a missing value has to stop the test here.
    ASSERT_TRUE(board->orderCounts());
    EXPECT_EQ(board->orderCounts()->completed.value_or(0), c.completedCount);
    EXPECT_DOUBLE_EQ(board->listedSalesTotal(), c.sales);
}

INSTANTIATE_TEST_SUITE_P(
    Board, SharedTill,
    testing::Values(OwnerCase{"OwnRestaurant", &restaurantOne, {"dev-r1-a", "dev-r1-b"}, 2, 500},
                    OwnerCase{"AnotherRestaurant", &restaurantTwo, {}, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

struct UnreachableCase {
    const char *name;
    bool refused; // nothing listens; otherwise the backend answers 500
    bool plain;   // filters cleared; otherwise the today filter of a fresh board
    QStringList shown;
};

class UnreachableBackend : public BoardBills, public testing::WithParamInterface<UnreachableCase>
{
};

TEST_P(UnreachableBackend, LaysTheBillsOverTheListShown)
{
    const UnreachableCase &c = GetParam();
    // The cached page the board falls back to. With filters cleared, its order follows the two
    // bills; under the today filter only the bills are expected.
    await(db.saveOrders(page(Json::array({order(kServerOrder)}))));
    ringBill("dev-bill-1");
    ringBill("dev-bill-2");
    // Two ways to fail with the network up: no connection at all, or an answer of 500. Both must
    // give the same list.
    if (c.refused)
        useClient(makeClient(QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::closedPort())));
    else
        server.reply("GET", "/api/orders", jsonReply(500, "{}"));
    if (c.plain)
        board->clearAllFilters(/*fetch=*/false);
    else
        board->setTodayDateFilter();
    // Checked before the load, so that the offline status expected below can only come from the
    // failed request and not from the network state.
    ASSERT_TRUE(sync->isOnline()) << "the network is up";

    load();

    EXPECT_EQ(shownIds(), c.shown);
    // The error is still flagged although rows are shown; the bills do not hide that the load
    // failed.
    EXPECT_TRUE(board->pageError.value());
    EXPECT_EQ(sync->status(), SyncStatus::offline);
}

INSTANTIATE_TEST_SUITE_P(
    Board, UnreachableBackend,
    testing::Values(
        UnreachableCase{"RefusedPlain", true, true, {"dev-bill-1", "dev-bill-2", "665f000000000000000000f1"}},
        UnreachableCase{
            "ServerErrorPlain", false, true, {"dev-bill-1", "dev-bill-2", "665f000000000000000000f1"}},
        UnreachableCase{"RefusedToday", true, false, {"dev-bill-1", "dev-bill-2"}},
        UnreachableCase{"ServerErrorToday", false, false, {"dev-bill-1", "dev-bill-2"}}),
    [](const auto &info) { return std::string(info.param.name); });

enum class StoreChange { anotherRung, rungByAnotherCopy, discarded, sent, writtenAgain };

// The first row's number is checked besides the ids, because a bill written again keeps its id and
// only its number tells that the board read it anew.
struct StoreChangeCase {
    const char *name;
    StoreChange change; // between two loads of the bills "dev-bill-1" and "dev-bill-2"
    QStringList shown;
    const char *firstNumber; // the order number the first row shows
};

class KnownBills : public BoardBills, public testing::WithParamInterface<StoreChangeCase>
{
};

TEST_P(KnownBills, FollowEveryChangeOfTheStoreBetweenLoads)
{
    const StoreChangeCase &c = GetParam();
    ringBill("dev-bill-1");
    ringBill("dev-bill-2");
    // The first load makes both bills known to the board. The store changes after it, so the
    // second load fails the test if it reuses what it knew.
    load();
    ASSERT_EQ(waitingIds(), (QStringList{"dev-bill-1", "dev-bill-2"}));

    switch (c.change) {
    case StoreChange::anotherRung:
        ringBill("dev-bill-0");
        break;
    case StoreChange::rungByAnotherCopy: {
        // A second copy of the program on the same store.
        LocalDatabaseService otherCopy(db.filePath());
        const OutboxId id{QStringLiteral("dev-bill-0"), 99, QDateTime::currentMSecsSinceEpoch()};
        // Written through another service object on the same file, so the board's own one gets no
        // call that could tell it of the bill.
        await(otherCopy.enqueueBill(makeOutboxRecord(id, QLatin1String(OutboxType::manualBilling),
                                                     QStringLiteral("order"), Json::object()),
                                    order("dev-bill-0", "completed")));
        break;
    }
    case StoreChange::discarded:
        // Discarding and sending take different calls, yet both have to take the bill off the
        // board.
        await(db.voidOutbox(QStringLiteral("dev-bill-1")));
        break;
    case StoreChange::sent:
        await(db.removeProvisionalOrder(QStringLiteral("dev-bill-1")));
        break;
    case StoreChange::writtenAgain: {
        Json bill = order("dev-bill-1", "completed");
        bill["orderNumber"] = "OFFLINE-1B";
        await(db.saveProvisionalOrder(QStringLiteral("dev-bill-1"), bill));
        break;
    }
    }
    load();

    EXPECT_EQ(waitingIds(), c.shown);
    // Guards the first() below, which needs a list that is not empty.
    ASSERT_FALSE(board->orders().isEmpty());
    EXPECT_EQ(board->orders().first().orderNumber, QString::fromUtf8(c.firstNumber));
}

// The bills stand above the backend's order, sorted by id. With "dev-bill-1" gone, the first row
// is "dev-bill-2" and shows "ORD-1-dev-bill-2"; with "dev-bill-0" added, that one leads.
INSTANTIATE_TEST_SUITE_P(
    Board, KnownBills,
    testing::Values(
        StoreChangeCase{"AnotherBillRung",
                        StoreChange::anotherRung,
                        {"dev-bill-0", "dev-bill-1", "dev-bill-2"},
                        "ORD-1-dev-bill-0"},
        StoreChangeCase{"BillRungByAnotherCopy",
                        StoreChange::rungByAnotherCopy,
                        {"dev-bill-0", "dev-bill-1", "dev-bill-2"},
                        "ORD-1-dev-bill-0"},
        StoreChangeCase{"BillDiscarded", StoreChange::discarded, {"dev-bill-2"}, "ORD-1-dev-bill-2"},
        StoreChangeCase{"BillSent", StoreChange::sent, {"dev-bill-2"}, "ORD-1-dev-bill-2"},
        StoreChangeCase{
            "BillWrittenAgain", StoreChange::writtenAgain, {"dev-bill-1", "dev-bill-2"}, "OFFLINE-1B"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace
{

// Builds a complete list, page 1 of 1, in which tables differ only in id and number.
Json tablesPage(std::initializer_list<std::pair<const char *, const char *>> tables)
{
    Json list = Json::array();
    for (const auto &[id, number] : tables)
        list.push_back({{"_id", id}, {"tableNumber", number}, {"status", "available"}, {"location", "Hall"}});
    return {{"tables", list}, {"page", 1}, {"totalPages", 1}};
}

// The shared table list holds the page the tables screen showed last; the counter keeps every table.
TEST_F(BoardBills, AWaitingBillIsNamedAfterItsTableFromTheCountersWholeList)
{
    await(db.saveTables(tablesPage({{"t1", "T1"}})));
    // Only this list knows t41; the shared one above holds t1 alone, so a lookup there could not
    // yield "T41".
    await(db.save(CacheKey::counterTables(), tablesPage({{"t1", "T1"}, {"t41", "T41"}})));
    Json bill = order("dev-t41", "completed");
    // With the order's own table removed, the name can be found only through the "t41" passed
    // beside the bill in the next call.
    bill.erase("tableId");
    storeWaitingBill("dev-t41", bill, Json{{"tableId", "t41"}});

    load();

    ASSERT_EQ(waitingIds(), QStringList{"dev-t41"});
    const AdminOrder &shown = board->orders().first();
    // The table is optional and dereferenced next, so a bill left without one has to stop the test
    // here.
    ASSERT_TRUE(shown.tableId);
    EXPECT_EQ(shown.tableId->tableNumber, QStringLiteral("T41"));
}

} // namespace
