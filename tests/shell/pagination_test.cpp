/*
 * Drives the pagination mixin through a fake controller whose fetches answer from 95 numbered
 * items. A test starts loads, jumps, refreshes or size changes, then checks the fetches recorded,
 * the page state and the busy flags. For overlapping operations a gate holds a fetch open: the
 * test starts tasks without waiting, checks the state in between, opens the gate and then runs the
 * tasks to their end. Errors are thrown from the fetch and are expected to end up in the mixin's
 * error property, not in the caller.
 */
#include "core/utils/pagination_mixin.h"
#include "gate.h"
#include "gui/helpers/scroll_area_attachment.h"

#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>
#include <qcorotask.h>
#include <stdexcept>
#include <vector>

namespace
{

// A list controller over 95 fake items; a fetch can be held open by a gate or made to fail.
class FakeListController : public QObject, public PaginationMixin
{
public:
    QList<int> items;
    QList<std::pair<int, int>> fetches; // (page, size)
    Gate *gate = nullptr;               // when set, each fetch waits for it
    // Works once: the fetch that throws clears it first, so the next fetch succeeds.
    bool failNext = false;
    // True keeps the items of earlier pages, as an endless list does; false shows one page at a
    // time.
    bool append = false;
    int total = 95;
    QString filter;      // the list's filters
    QString shownFilter; // the filters of the list shown

    QCoro::Task<> fetchPageData(int page, int size) override
    {
        // Recorded before any waiting, so a test can count a fetch that is still held by the gate.
        fetches.append({page, size});
        // The filter and total are read before the wait, so a held fetch answers with what was
        // true when it was asked. A change made meanwhile shows only through a later fetch.
        const QString asked = filter;
        const int source = total;
        if (gate) {
            // The controller may be deleted while this coroutine is suspended. The guarded pointer
            // lives in the coroutine's own frame and turns null then, so the fetch leaves before
            // it touches a member.
            QPointer<QObject> self = this;
            co_await gate->wait();
            if (!self)
                co_return;
        }
        if (failNext) {
            failNext = false;
            throw std::runtime_error("Connection refused");
        }
        if (!append)
            items.clear();
        // Page 5 of size 20 covers 80 to 99, but the smaller bound of 95 ends it at 94, so the
        // last page has 15 items.
        for (int i = (page - 1) * size; i < std::min(source, page * size); ++i)
            items.append(i);
        shownFilter = asked;
        totalItemCount = source;
        // Rounds up, so a part page counts: (95 + 19) / 20 is 5 pages, and (95 + 49) / 50 is 2.
        totalPageCount = (source + size - 1) / size;
        currentPage = page;
    }

protected:
    // The filter is the query's key: when it differs from that of the load under way, a new ask
    // for page 1 cannot be met by that load.
    QString pageQueryKey() const override { return filter; }
};

void run(QCoro::Task<> task)
{
    // Runs the event loop until the task has ended, so a task that waits on a closed gate would
    // never return from here.
    QCoro::waitFor(std::move(task));
}

TEST(PaginationMixin, StartValuesAndFirstPage)
{
    FakeListController c;
    EXPECT_EQ(c.currentPage.value(), 1);
    EXPECT_EQ(c.pageSize.value(), 20);
    EXPECT_FALSE(c.hasMore()); // both counts 0
    EXPECT_FALSE(c.isPageBusy.value());

    run(c.loadFirstPage());
    EXPECT_EQ(c.fetches, (QList<std::pair<int, int>>{{1, 20}}));
    EXPECT_EQ(c.totalPageCount.value(), 5);
    EXPECT_EQ(c.items.size(), 20);
    EXPECT_TRUE(c.hasMore());
    EXPECT_FALSE(c.isPageLoading.value());
}

TEST(PaginationMixin, GoToPageIgnoresPagesOutOfRangeOrCurrent)
{
    FakeListController c;
    run(c.goToPage(2)); // before the first answer: no pages known
    EXPECT_TRUE(c.fetches.isEmpty());

    run(c.loadFirstPage());
    // With 5 pages, 0 and 6 are out of range and 1 is the page shown, so the count stays at the
    // one fetch of the first load.
    for (int page : {0, 6, 1})
        run(c.goToPage(page));
    EXPECT_EQ(c.fetches.size(), 1);

    run(c.goToPage(5));
    EXPECT_EQ(c.currentPage.value(), 5);
    EXPECT_EQ(c.items.first(), 80);
    EXPECT_FALSE(c.hasMore());
    run(c.loadNextPage()); // on the last page
    EXPECT_EQ(c.fetches.size(), 2);
}

TEST(PaginationMixin, FailedJumpKeepsTheRequestedPageAndTheNextLoadClearsTheError)
{
    FakeListController c;
    run(c.loadFirstPage());
    c.failNext = true;
    run(c.goToPage(3));
    // The failing fetch throws before it sets currentPage, so the 3 comes from goToPage itself,
    // which sets it ahead of the answer.
    EXPECT_EQ(c.currentPage.value(), 3);
    EXPECT_EQ(c.pageError.value(), std::optional<QString>(QStringLiteral("Connection refused")));
    EXPECT_FALSE(c.isPageBusy.value());

    run(c.goToPage(4));
    EXPECT_EQ(c.pageError.value(), std::nullopt);
    EXPECT_EQ(c.currentPage.value(), 4);
}

TEST(PaginationMixin, EachFailingOperationClearsItsFlag)
{
    using Op = QCoro::Task<> (*)(FakeListController &);
    // The jump goes to page 2, since a jump to the current page 1 would be ignored and never reach
    // the failing fetch.
    const std::pair<const char *, Op> ops[] = {
        {"first", [](FakeListController &c) { return c.loadFirstPage(); }},
        {"next", [](FakeListController &c) { return c.loadNextPage(); }},
        {"refresh", [](FakeListController &c) { return c.refreshList(); }},
        {"jump", [](FakeListController &c) { return c.goToPage(2); }},
    };
    for (const auto &[name, op] : ops) {
        FakeListController c;
        // Without a loaded first page no further pages are known, and next and jump would have
        // nowhere to go.
        run(c.loadFirstPage());
        c.failNext = true;
        run(op(c));
        EXPECT_TRUE(c.pageError.value().has_value()) << name;
        EXPECT_FALSE(c.isPageLoading.value() || c.isNextPageLoading.value() || c.isPageRefreshing.value())
            << name;
    }
}

TEST(PaginationMixin, OperationsAreSingleFlightWhileOneRuns)
{
    FakeListController c;
    run(c.loadFirstPage());
    Gate gate;
    c.gate = &gate;

    // The task runs up to the gate as soon as it is called, so the flags can be checked before
    // anything waits for it.
    auto next = c.loadNextPage();
    EXPECT_TRUE(c.isNextPageLoading.value());
    EXPECT_TRUE(c.isPageBusy.value());
    // These three return although the gate is closed, which shows they are dropped and not queued
    // behind the running load.
    run(c.loadNextPage());
    run(c.refreshList());
    run(c.goToPage(3));
    // Page 1 of another size is asked for while the next page loads: it follows that load.
    auto resized = c.changePageSize(50);
    EXPECT_EQ(c.pageSize.value(), 50);
    // Page 1 and the held page 2; the size is already 50, but its load has not begun.
    EXPECT_EQ(c.fetches.size(), 2);

    // Cleared before the gate opens, so the fetch that follows for size 50 does not wait on it.
    // Waiting for the resize is enough, as it ends after the load it follows.
    c.gate = nullptr;
    gate.open();
    run(std::move(resized));
    EXPECT_FALSE(c.isPageBusy.value());
    EXPECT_EQ(c.fetches, (QList<std::pair<int, int>>{{1, 20}, {2, 20}, {1, 50}}));
    EXPECT_EQ(c.items.size(), 50);
}

// Asks for page 1 while a silent load of page 1 is under way: an ask for what that load asks for is met by
// it; a change of the source or of the filters is followed by one more load, once for all such asks, and
// every ask ends with the list it asked for shown.
struct AskDuringLoad {
    const char *name;
    // Starts further asks while the first is held and appends their tasks, which the test runs to
    // the end later.
    std::function<void(FakeListController &, std::vector<QCoro::Task<>> &)> ask;
    int fetches;
    int total;
    QString shownFilter;
    bool loaderShown; // a loader was asked for by an ask that followed
};

class FirstPageAskedDuringALoad : public testing::TestWithParam<AskDuringLoad>
{
};

TEST_P(FirstPageAskedDuringALoad, IsMetByItOrFollowsItOnce)
{
    FakeListController c;
    Gate gate;
    c.gate = &gate;
    bool loaderShown = false;
    // The notifier is kept in a variable because its destructor ends the subscription. The flag
    // only gathers, so a loader that was shown and hidden again still counts.
    const auto watch = c.isPageLoading.onValueChanged([&] { loaderShown |= c.isPageLoading.value(); });
    std::vector<QCoro::Task<>> asks;
    // The first ask shows no loader, so a loader seen later must come from one of the asks that
    // follow.
    asks.push_back(c.loadFirstPage(false));
    GetParam().ask(c, asks);

    c.gate = nullptr;
    gate.open();
    for (QCoro::Task<> &ask : asks) {
        run(std::move(ask));
        // Checked after each ask, the first included: in the source change case its own fetch read
        // 95, yet it may end only once the total is 40.
        EXPECT_EQ(c.totalItemCount.value(), GetParam().total) << "an ask ended before its list showed";
    }
    EXPECT_EQ(c.fetches.size(), GetParam().fetches);
    EXPECT_EQ(c.shownFilter, GetParam().shownFilter);
    EXPECT_EQ(loaderShown, GetParam().loaderShown);
    EXPECT_FALSE(c.isPageBusy.value());
}

INSTANTIATE_TEST_SUITE_P(PaginationMixin, FirstPageAskedDuringALoad,
                         testing::Values(AskDuringLoad{"TheSameAsk",
                                                       [](FakeListController &c, auto &asks) {
                                                           // Both are met by the load under way, and the second
                                                           // shows no loader although it asks for one.
                                                           asks.push_back(c.loadFirstPage(false));
                                                           asks.push_back(c.loadFirstPage(true));
                                                       },
                                                       1, 95, QString(), false},
                                         AskDuringLoad{"ASourceChange",
                                                       [](FakeListController &c, auto &asks) {
                                                           // The held fetch has already read 95, so the new
                                                           // total needs a second fetch; the three asks after
                                                           // the change share it.
                                                           c.total = 40;
                                                           asks.push_back(c.reloadFirstPage());
                                                           asks.push_back(c.reloadFirstPage());
                                                           asks.push_back(c.loadFirstPage(false));
                                                       },
                                                       2, 40, QString(), false},
                                         AskDuringLoad{"AFilterChange",
                                                       [](FakeListController &c, auto &asks) {
                                                           // Here a plain load is enough to be followed by a
                                                           // new one, since the filter changes the query key;
                                                           // the first of the two asks for the loader.
                                                           c.filter = QStringLiteral("open");
                                                           asks.push_back(c.loadFirstPage(true));
                                                           asks.push_back(c.loadFirstPage(false));
                                                       },
                                                       2, 95, QStringLiteral("open"), true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PaginationMixin, FirstPageWithoutLoaderDoesNotBlockOthers)
{
    FakeListController c;
    run(c.loadFirstPage());
    Gate gate;
    c.gate = &gate;
    auto quiet = c.loadFirstPage(false);
    EXPECT_FALSE(c.isPageBusy.value());
    // The silent load does not count as busy, so the refresh starts beside it: the first load, the
    // silent one and the refresh make three fetches.
    auto refresh = c.refreshList();
    EXPECT_TRUE(c.isPageRefreshing.value());
    EXPECT_EQ(c.fetches.size(), 3);
    gate.open();
    run(std::move(quiet));
    run(std::move(refresh));
    EXPECT_FALSE(c.isPageBusy.value());
}

TEST(PaginationMixin, ChangePageSizeReloadsFromPageOne)
{
    FakeListController c;
    run(c.loadFirstPage());
    run(c.goToPage(3));
    run(c.changePageSize(20)); // same size: nothing
    EXPECT_EQ(c.fetches.size(), 2);
    run(c.changePageSize(50));
    EXPECT_EQ(c.fetches.last(), (std::pair<int, int>{1, 50}));
    EXPECT_EQ(c.currentPage.value(), 1);
    EXPECT_EQ(c.totalPageCount.value(), 2);
}

TEST(PaginationMixin, NextPageAppendsForAnInfiniteList)
{
    FakeListController c;
    c.append = true;
    run(c.loadFirstPage());
    // Each round adds a page, 20, 40, 60, 80 and then 95 items, and the loop ends at page 5 of 5.
    while (c.hasMore())
        run(c.loadNextPage());
    EXPECT_EQ(c.items.size(), 95);
    EXPECT_EQ(c.currentPage.value(), 5);
}

TEST(PaginationMixin, JumpsToTopOnLoadAndJumpButNotOnRefresh)
{
    FakeListController c;
    QListWidget list;
    for (int i = 0; i < 200; ++i)
        list.addItem(QString::number(i));
    // 200 rows in a height of 200 pixels overflow by far, which gives the scroll bar the range to
    // reach 50.
    list.resize(200, 200);
    list.show();
    attachScrollArea(*c.pageScrollController(), &list);
    run(c.loadFirstPage());

    const auto scrollDown = [&] {
        list.verticalScrollBar()->setValue(50);
        // setValue clamps to the range, so without this check a list that cannot scroll would pass
        // the later tests for 0.
        ASSERT_EQ(list.verticalScrollBar()->value(), 50);
    };
    scrollDown();
    run(c.refreshList());
    EXPECT_EQ(list.verticalScrollBar()->value(), 50);
    run(c.goToPage(2));
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    scrollDown();
    run(c.loadFirstPage());
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);

    c.onClose();
    EXPECT_EQ(c.pageScrollController(), nullptr);
}

TEST(PaginationMixin, AFetchEndingAfterTheControllerIsGoneTouchesNothing)
{
    auto *c = new FakeListController;
    Gate gate;
    c->gate = &gate;
    // Held at the gate, so the fetch is still suspended when its controller is deleted.
    auto load = c->loadFirstPage();
    delete c;
    gate.open();
    run(std::move(load)); // must not crash
    SUCCEED();
}

} // namespace
