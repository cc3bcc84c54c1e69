/*
 * Runs the loads of a paged list and joins overlapping asks for page 1. An operation records its
 * load in beginLoad, awaits runFetch, and then reports to endLoad, which wakes the waiting asks
 * and starts a follow-up if one was asked for. The counts of ended loads and ended follow-ups tell
 * a waiting ask when the load it needs is over. Code that uses members after an await first checks
 * a weak copy of _alive, since the controller may be gone by then.
 */
#include "core/utils/pagination_mixin.h"

#include "core/utils/page_loads_ended.h"

#include <exception>
#include <qcorosignal.h>
#include <utility>

PaginationMixin::PaginationMixin() : _scroll(std::make_unique<PageScrollController>())
{
    isPageBusy.setBinding(
        [this] { return isPageLoading.value() || isNextPageLoading.value() || isPageRefreshing.value(); });
}

PaginationMixin::~PaginationMixin() = default;

QCoro::Task<bool> PaginationMixin::runFetch(QProperty<bool> *flag, int page)
{
    const std::weak_ptr<int> alive = _alive;
    std::optional<QString> failure;
    try {
        co_await fetchPageData(page, pageSize.value());
    } catch (const std::exception &e) {
        // Held in a local because the state may be gone when the fetch ends; pageError is written
        // only after the check below.
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error");
    }
    if (alive.expired())
        co_return false;
    if (failure)
        pageError = failure;
    if (flag)
        *flag = false;
    co_return !failure;
}

void PaginationMixin::jumpToTopWhenAttached()
{
    if (_scroll && _scroll->hasClients())
        _scroll->jumpTo(0);
}

void PaginationMixin::pageRequestGoesOut()
{
    if (_latestLoad)
        _latestLoad->changesSeen = _changes;
}

void PaginationMixin::beginLoad(int page)
{
    ++_loadsUnderWay;
    _latestLoad = LoadUnderWay{page, pageSize.value(), pageQueryKey(), _changes};
}

bool PaginationMixin::isMetByLatestLoad() const
{
    // A load begun with _changes at 0 no longer matches once reloadFirstPage raises it to 1,
    // unless pageRequestGoesOut then copies the 1 into changesSeen.
    return _latestLoad && _latestLoad->page == 1 && _latestLoad->size == pageSize.value() &&
           _latestLoad->query == pageQueryKey() && _latestLoad->changesSeen == _changes;
}

QCoro::Task<> PaginationMixin::waitForALoadToEnd()
{
    // One waker for each wait, woken once: a queued wake-up never reaches a wait that has moved on.
    const auto waker = std::make_unique<PageLoadsEnded>();
    _waiting.append(waker.get());
    co_await qCoro(waker.get(), &PageLoadsEnded::ended);
}

void PaginationMixin::wakeWaiting()
{
    // The list is emptied first, so an ask that waits again while being woken joins the new list,
    // not the one being walked.
    for (const QPointer<PageLoadsEnded> &waker : std::exchange(_waiting, {}))
        if (waker)
            Q_EMIT waker->ended();
}

QCoro::Task<> PaginationMixin::waitUntilReached(const int *ended, int count)
{
    const std::weak_ptr<int> alive = _alive;
    while (!alive.expired() && *ended < count)
        co_await waitForALoadToEnd();
}

QCoro::Task<> PaginationMixin::endLoad()
{
    const std::weak_ptr<int> alive = _alive;
    --_loadsUnderWay;
    ++_loadsEnded;
    wakeWaiting();
    // A loop, since another ask may arrive during the follow-up itself. fetchFirstPage counts the
    // load in through beginLoad, so its end is counted by hand below.
    while (_loadsUnderWay == 0 && _followUpAsked) {
        const bool showLoader = *std::exchange(_followUpAsked, std::nullopt);
        ++_followUpsStarted;
        const bool ok = co_await fetchFirstPage(showLoader);
        if (alive.expired())
            co_return;
        if (ok)
            jumpToTopWhenAttached();
        --_loadsUnderWay;
        ++_loadsEnded;
        ++_followUpsEnded;
        wakeWaiting();
    }
}

// Each operation marks itself busy before anything else changes, so a listener woken by the change
// cannot start a second load.

QCoro::Task<bool> PaginationMixin::fetchFirstPage(bool showLoader)
{
    beginLoad(1);
    if (showLoader)
        isPageLoading = true;
    pageError = std::nullopt;
    currentPage = 1;
    return runFetch(showLoader ? &isPageLoading : nullptr, 1);
}

QCoro::Task<> PaginationMixin::askFirstPage(bool showLoader)
{
    if (_loadsUnderWay > 0) {
        if (isMetByLatestLoad()) {
            // With 4 loads ended and 1 under way, this waits for the fifth to end.
            co_await waitUntilReached(&_loadsEnded, _loadsEnded + _loadsUnderWay);
        } else {
            _followUpAsked = _followUpAsked.value_or(false) || showLoader;
            // A follow-up already running began before this ask and does not count: with 1 started
            // and 0 ended, this waits until 2 have ended.
            co_await waitUntilReached(&_followUpsEnded, _followUpsStarted + 1);
        }
        co_return;
    }
    const std::weak_ptr<int> alive = _alive;
    const bool ok = co_await fetchFirstPage(showLoader);
    if (alive.expired())
        co_return;
    if (ok)
        jumpToTopWhenAttached();
    co_await endLoad();
}

QCoro::Task<> PaginationMixin::loadFirstPage(bool showLoader)
{
    return askFirstPage(showLoader);
}

QCoro::Task<> PaginationMixin::reloadFirstPage(bool showLoader)
{
    ++_changes;
    return askFirstPage(showLoader);
}

QCoro::Task<> PaginationMixin::goToPage(int page)
{
    // The total starts at 0, so a jump is refused until a fetch has set it.
    if (page < 1 || page > totalPageCount.value() || page == currentPage.value() || isPageBusy.value())
        co_return;
    const std::weak_ptr<int> alive = _alive;
    beginLoad(page);
    isPageLoading = true;
    pageError = std::nullopt;
    // Set before the fetch, so a failed jump still shows the requested page number.
    currentPage = page;
    const bool ok = co_await runFetch(&isPageLoading, page);
    if (alive.expired())
        co_return;
    if (ok)
        jumpToTopWhenAttached();
    co_await endLoad();
}

QCoro::Task<> PaginationMixin::changePageSize(int size)
{
    if (size == pageSize.value())
        co_return;
    // Set before the ask, so a running load of 20 items does not meet an ask for 50.
    pageSize = size;
    co_await loadFirstPage(true);
}

QCoro::Task<> PaginationMixin::loadNextPage()
{
    if (isPageBusy.value() || !hasMore())
        co_return;
    const std::weak_ptr<int> alive = _alive;
    // currentPage is not moved here; fetchPageData moves it from the answer.
    beginLoad(currentPage.value() + 1);
    isNextPageLoading = true;
    pageError = std::nullopt;
    co_await runFetch(&isNextPageLoading, currentPage.value() + 1);
    if (!alive.expired())
        co_await endLoad();
}

QCoro::Task<> PaginationMixin::refreshList()
{
    if (isPageBusy.value())
        co_return;
    const std::weak_ptr<int> alive = _alive;
    beginLoad(1);
    isPageRefreshing = true;
    pageError = std::nullopt;
    currentPage = 1;
    co_await runFetch(&isPageRefreshing, 1);
    if (!alive.expired())
        co_await endLoad();
}

void PaginationMixin::onClose()
{
    // A load may still end after this, which is why jumpToTopWhenAttached tests _scroll for null.
    _scroll.reset();
}
