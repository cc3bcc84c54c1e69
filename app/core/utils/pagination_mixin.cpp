#include "core/utils/pagination_mixin.h"

#include <exception>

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

// Each operation marks itself busy before anything else changes, so a listener woken by the change
// cannot start a second load.

QCoro::Task<> PaginationMixin::loadFirstPage(bool showLoader)
{
    if (isPageBusy.value())
        co_return;
    const std::weak_ptr<int> alive = _alive;
    if (showLoader)
        isPageLoading = true;
    pageError = std::nullopt;
    currentPage = 1;
    const bool ok = co_await runFetch(showLoader ? &isPageLoading : nullptr, 1);
    if (ok && !alive.expired())
        jumpToTopWhenAttached();
}

QCoro::Task<> PaginationMixin::goToPage(int page)
{
    if (page < 1 || page > totalPageCount.value() || page == currentPage.value() || isPageBusy.value())
        co_return;
    const std::weak_ptr<int> alive = _alive;
    isPageLoading = true;
    pageError = std::nullopt;
    // Set before the fetch, so a failed jump still shows the requested page number.
    currentPage = page;
    const bool ok = co_await runFetch(&isPageLoading, page);
    if (ok && !alive.expired())
        jumpToTopWhenAttached();
}

QCoro::Task<> PaginationMixin::changePageSize(int size)
{
    if (size == pageSize.value())
        co_return;
    pageSize = size;
    co_await loadFirstPage(true);
}

QCoro::Task<> PaginationMixin::loadNextPage()
{
    if (isPageBusy.value() || !hasMore())
        co_return;
    isNextPageLoading = true;
    pageError = std::nullopt;
    co_await runFetch(&isNextPageLoading, currentPage.value() + 1);
}

QCoro::Task<> PaginationMixin::refreshList()
{
    if (isPageBusy.value())
        co_return;
    isPageRefreshing = true;
    pageError = std::nullopt;
    currentPage = 1;
    co_await runFetch(&isPageRefreshing, 1);
}

void PaginationMixin::onClose()
{
    _scroll.reset();
}
