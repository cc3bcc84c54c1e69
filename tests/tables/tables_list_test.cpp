// The table list: cache then backend, replace or append by window width, search, failures, and the copy
// handed to the counter bill.

#include "tables_fixture.h"

namespace
{

class TablesList : public TablesFixture
{
};

// A window width and the ids that must be listed once the second page has arrived.
struct WidthCase {
    const char *name;
    int width;
    QStringList afterPage2;
};

class TablesListByWidth : public TablesFixture, public testing::WithParamInterface<WidthCase>
{
};

TEST_P(TablesListByWidth, SecondPageReplacesOnWideWindowsAndAppendsOnNarrowOnes)
{
    const WidthCase &c = GetParam();
    // The width is set before the controller is made and the pages are loaded, since it decides
    // how the second page is added.
    WidgetTest::windowOfWidth(c.width);
    server.reply("GET", "/api/table/", page(1, 3, {tableJson("a", "T1"), tableJson("b", "T2")}));
    makeController();
    load(1);
    // This replaces the first scripted answer, so the second load gets tables c and d. A narrow
    // window then lists a, b, c, d and a wide one c, d.
    server.reply("GET", "/api/table/", page(2, 3, {tableJson("c", "T3"), tableJson("d", "T4")}));
    load(2);

    EXPECT_EQ(idsOf(controller->tableList.value()), c.afterPage2);
    // No search is active, so the filtered list must change together with the full one.
    EXPECT_EQ(idsOf(controller->filteredTables.value()), c.afterPage2);
    EXPECT_EQ(controller->currentPage.value(), 2);
    const auto lastQuery = server.requestsTo("/api/table/").last().query;
    EXPECT_EQ(lastQuery.queryItemValue("page"), "2");
    EXPECT_EQ(lastQuery.queryItemValue("limit"), "2"); // the page size the first answer gave
}

// The widths 1023 and 1024 lie on either side of the breakpoint, so moving the limit by a single
// pixel fails one of the cases.
INSTANTIATE_TEST_SUITE_P(Widths, TablesListByWidth,
                         testing::Values(WidthCase{"Narrow1023", 1023, {"a", "b", "c", "d"}},
                                         WidthCase{"Wide1024", 1024, {"c", "d"}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TablesList, CachedLaterPageOnNarrowWindowKeepsListButMovesCurrentPage)
{
    WidgetTest::windowOfWidth(800);
    goOffline();
    // The body of a scripted answer is stored as the cache, so the cache has the same shape as a
    // real answer. It holds page 3, not page 1.
    await(db.saveTables(Json::parse(page(3, 3, {tableJson("x", "T9")}).body.toStdString())));
    makeController();
    load(1);

    // On a narrow window later pages are appended, and page 3 alone can't begin the list. It is
    // left out, yet the page number is still taken from the cache.
    EXPECT_TRUE(controller->tableList.value().isEmpty());
    EXPECT_EQ(controller->currentPage.value(), 3);
    EXPECT_EQ(sync->status(), SyncStatus::partiallySynced);
}

// The list must change exactly twice: first to the cached table "old", then to the fetched table
// "a". A missing cache step or an extra update in between would alter the recorded sequence.
TEST_F(TablesList, FreshFirstPageIsShownAndCachedAfterTheCachedOne)
{
    await(db.saveTables(Json::parse(page(1, 1, {tableJson("old", "T0")}).body.toStdString())));
    server.reply("GET", "/api/table/", page(1, 1, {tableJson("a", "T1")}));
    makeController();
    QStringList seen;
    auto watch =
        controller->tableList.addNotifier([&] { seen << idsOf(controller->tableList.value()).join(','); });
    load(1);

    EXPECT_EQ(seen, (QStringList{"old", "a"}));
    EXPECT_EQ(sync->status(), SyncStatus::synced);
    // Reading the cache back shows that the fetched page replaced the old one instead of being
    // added to it.
    const auto cached = await(db.getTables());
    ASSERT_TRUE(cached);
    EXPECT_EQ(idsOf(TableResponse::fromJson(*cached).tables), QStringList{"a"});
}

TEST_F(TablesList, FailedLoadIsReportedOnlyWhileNoTableIsShown)
{
    server.reply("GET", "/api/table/", jsonReply(500, R"({"message":"down"})"));
    makeController();
    load(1);
    EXPECT_EQ(feedback->errors.size(), 1u);
    EXPECT_TRUE(controller->pageError.value().has_value());
    // The monitor was not switched here, so the offline status comes from the failed request
    // itself.
    EXPECT_EQ(sync->status(), SyncStatus::offline);

    server.reply("GET", "/api/table/", page(1, 1, {tableJson("a", "T1")}));
    load(1);
    server.reply("GET", "/api/table/", jsonReply(500, R"({"message":"down"})"));
    load(1);
    // The count is still the 1 from the first load: with table "a" on screen, a failed refresh
    // adds no error and keeps the list.
    EXPECT_EQ(feedback->errors.size(), 1u); // the refresh failed silently
    EXPECT_EQ(idsOf(controller->tableList.value()), QStringList{"a"});
}

// The text is trimmed before its length is checked, so three spaces count as no search and show
// all four tables. " t1 " becomes "t1" and finds T1, t10 and the table whose location is "Hall
// T1", because letter case is ignored and a match may lie anywhere in the text.
TEST_F(TablesList, SearchNeedsTwoCharactersAndMatchesNumberOrLocation)
{
    server.reply("GET", "/api/table/",
                 page(1, 1,
                      {tableJson("1", "T1", "Patio"), tableJson("10", "t10", "Patio"),
                       tableJson("h", "Window", "Hall T1"), tableJson("2", "T2", "Roof")}));
    makeController();
    load(1);

    const struct {
        const char *text;
        QStringList shown;
    } cases[] = {
        {"t", {"1", "10", "h", "2"}},
        {"   ", {"1", "10", "h", "2"}},
        {" t1 ", {"1", "10", "h"}},
        {"ROOF", {"2"}},
        {"zz", {}},
    };
    for (const auto &c : cases) {
        controller->onSearch(QString::fromLatin1(c.text));
        EXPECT_EQ(idsOf(controller->filteredTables.value()), c.shown) << c.text;
    }
}

TEST_F(TablesList, FetchKeepsTheSearchBoxFilterAndFeedsTheCounterBill)
{
    QList<TableModel> counterTables;
    // The sink is static and its lambda writes to a local variable, so it must be cleared before
    // this test ends. Otherwise a later fetch would write to memory that is gone.
    TablesController::setCounterTableSink([&](const QList<TableModel> &tables) { counterTables = tables; });
    server.reply("GET", "/api/table/", page(1, 1, {tableJson("1", "T1"), tableJson("2", "Bar")}));
    makeController();
    // The text goes into the box without a call to onSearch, so the fetch itself must read the box
    // and apply the filter.
    controller->searchController.setText(QStringLiteral("ba"));
    load(1);
    TablesController::setCounterTableSink({});

    EXPECT_EQ(idsOf(controller->filteredTables.value()), QStringList{"2"});
    // The counter bill gets both tables, whatever the search box holds.
    EXPECT_EQ(idsOf(counterTables), (QStringList{"1", "2"}));
}

TEST_F(TablesList, FailingCounterBillDoesNotStopTheList)
{
    // The sink throws during the load. The exception must stay inside the fetch and must not turn
    // a successful page into a page error.
    TablesController::setCounterTableSink(
        [](const QList<TableModel> &) { throw std::runtime_error("gone"); });
    server.reply("GET", "/api/table/", page(1, 1, {tableJson("1", "T1")}));
    makeController();
    load(1);
    // Cleared so that the throwing sink does not reach the tests that follow.
    TablesController::setCounterTableSink({});

    EXPECT_EQ(idsOf(controller->tableList.value()), QStringList{"1"});
    EXPECT_FALSE(controller->pageError.value().has_value());
}

} // namespace
