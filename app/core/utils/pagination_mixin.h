#pragma once
// The paging state of a controller that shows a paged list. The controller derives from it (beside
// QObject), supplies fetchPageData, and the pager and the infinite list read and drive the state.
//
// Every loading operation returns at once while another one runs (the three busy flags), clears
// pageError, sets its own flag, awaits fetchPageData and on failure keeps the failure's text in pageError
// without raising it; its flag is cleared in every case.

#include "core/utils/page_scroll_controller.h"

#include <QProperty>
#include <QString>
#include <memory>
#include <optional>
#include <qcorotask.h>

class PaginationMixin
{
public:
    PaginationMixin();
    virtual ~PaginationMixin();
    PaginationMixin(const PaginationMixin &) = delete;
    PaginationMixin &operator=(const PaginationMixin &) = delete;

    QProperty<int> currentPage{1};
    QProperty<int> pageSize{20};
    QProperty<int> totalItemCount{0};
    QProperty<int> totalPageCount{0};
    QProperty<bool> isPageLoading{false};
    QProperty<bool> isNextPageLoading{false};
    QProperty<bool> isPageRefreshing{false};
    QProperty<std::optional<QString>> pageError;
    // Bound to the three flags.
    QProperty<bool> isPageBusy;
    PageScrollController *pageScrollController() const { return _scroll.get(); }

    // Fetches `page` of `size` items into the controller's list and sets totalItemCount, totalPageCount and
    // currentPage (and may set pageSize) from the answer; raises on failure after its own reporting.
    virtual QCoro::Task<> fetchPageData(int page, int size) = 0;

    QCoro::Task<> loadFirstPage(bool showLoader = true);
    QCoro::Task<> goToPage(int page);
    QCoro::Task<> changePageSize(int size);
    QCoro::Task<> loadNextPage();
    QCoro::Task<> refreshList();
    bool hasMore() const { return currentPage.value() < totalPageCount.value(); }

    // The controller's closing step: releases the scroll controller.
    void onClose();

private:
    // Awaits one fetch, keeps the failure's text in pageError and clears `flag` (when given). False on
    // failure or when the state is gone.
    QCoro::Task<bool> runFetch(QProperty<bool> *flag, int page);
    void jumpToTopWhenAttached();

    std::unique_ptr<PageScrollController> _scroll;
    // Expires with the state, so a fetch that ends after the controller is gone touches nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
