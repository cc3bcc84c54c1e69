#pragma once
// The paging state of a controller that shows a paged list. The controller derives from it (beside
// QObject), supplies fetchPageData, and the pager and the infinite list read and drive the state.
//
// Every loading operation clears pageError, sets its own flag (a silent load of page 1 sets none), awaits
// fetchPageData and on failure keeps the failure's text in pageError without raising it; its flag is cleared
// in every case. A page jump, the next page and a refresh return at once while another one runs (the three
// busy flags); an ask for page 1 during any load is met by it or follows it (loadFirstPage).

#include "core/utils/page_scroll_controller.h"

#include <QList>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <memory>
#include <optional>
#include <qcorotask.h>

class PageLoadsEnded;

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

    // Page 1 under the current filters. While a load runs, an ask for what that load asks for (page 1 of the
    // same size under the same filters, no change of the source announced since its request went out) is met
    // by it; any other ask runs once the loads under way have ended, once for all such asks, with the loader
    // when one of them wanted it. Ends once the list it asked for is shown.
    QCoro::Task<> loadFirstPage(bool showLoader = true);
    // Page 1 again because the source changed (a live event, a save): a load under way may predate the
    // change, so it is followed by one more as above.
    QCoro::Task<> reloadFirstPage(bool showLoader = false);
    QCoro::Task<> goToPage(int page);
    QCoro::Task<> changePageSize(int size);
    QCoro::Task<> loadNextPage();
    QCoro::Task<> refreshList();
    bool hasMore() const { return currentPage.value() < totalPageCount.value(); }

    // The controller's closing step: releases the scroll controller.
    void onClose();

protected:
    // Names the filters page 1 is loaded under: asks under equal keys ask for the same list.
    virtual QString pageQueryKey() const { return {}; }
    // The load under way sends its request now: a change of the source announced before is in its answer.
    // Without this call a load counts the changes announced until it began.
    void pageRequestGoesOut();

private:
    struct LoadUnderWay {
        int page = 1;
        int size = 0;
        QString query;
        int changesSeen = 0;
    };
    QCoro::Task<> askFirstPage(bool showLoader);
    bool isMetByLatestLoad() const;
    void beginLoad(int page);
    // Loads page 1 now: the load's steps up to the jump to the top; the load stays counted as under way.
    QCoro::Task<bool> fetchFirstPage(bool showLoader);
    // A load has ended: wakes the asks it met, then runs the page-1 load asked for meanwhile once none is
    // under way.
    QCoro::Task<> endLoad();
    QCoro::Task<> waitForALoadToEnd();
    void wakeWaiting();
    // Waits until the count `ended` points at (one of the counts below) reaches `count`.
    QCoro::Task<> waitUntilReached(const int *ended, int count);
    // Awaits one fetch, keeps the failure's text in pageError and clears `flag` (when given). False on
    // failure or when the state is gone.
    QCoro::Task<bool> runFetch(QProperty<bool> *flag, int page);
    void jumpToTopWhenAttached();

    std::unique_ptr<PageScrollController> _scroll;
    // Expires with the state, so a fetch that ends after the controller is gone touches nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    QList<QPointer<PageLoadsEnded>> _waiting; // the asks waiting for a load to end
    int _loadsUnderWay = 0;                   // silent loads included
    int _loadsEnded = 0;
    std::optional<LoadUnderWay> _latestLoad;
    int _changes = 0; // changes of the source announced by reloadFirstPage
    // A page-1 load asked for during a load, with the loader or not; the follow-up loads run for such asks.
    std::optional<bool> _followUpAsked;
    int _followUpsStarted = 0;
    int _followUpsEnded = 0;
};
