/*
 * Wraps the given list twice, in AppInfiniteScrollList for loading more and in PullToRefresh for
 * reloading. Gestures start tasks on the paging state; its property notifications come back
 * through follow, which updates the loading flag and the has-more flag of the inner wrapper.
 */
#include "gui/kit/paged_mobile_list.h"

#include "core/utils/pagination_mixin.h"
#include "gui/kit/app_infinite_scroll_list.h"
#include "gui/kit/pull_to_refresh.h"
#include "platform/guarded_zone.h"

#include <QAbstractScrollArea>
#include <QVBoxLayout>

namespace
{

// Both parameters are copies held by the coroutine, so they outlast the lambda that starts it.
// With the owner gone the task ends without work, which still lets the pull finish normally.
QCoro::Task<> refreshFirstPage(QPointer<QObject> owner, PaginationMixin *paging)
{
    if (owner)
        co_await paging->refreshList();
}

} // namespace

PagedMobileList::PagedMobileList(PaginationMixin &paging, QObject *owner, QAbstractScrollArea *list,
                                 QWidget *parent)
    : QWidget(parent), _paging(paging), _owner(owner)
{
    setObjectName(QStringLiteral("pagedMobileList"));
    QPointer<QObject> guard(owner);
    PaginationMixin *state = &paging;
    _infinite = new AppInfiniteScrollList({.child = list,
                                           .onLoadMore =
                                               [guard, state] {
                                                   if (guard)
                                                       GuardedZone::spawn(state->loadNextPage());
                                               },
                                           .isLoadingMore = paging.isNextPageLoading.value(),
                                           .hasMore = paging.hasMore()});
    // The scroll area is named separately because the pulled child is the wrapper around it.
    _pull = new PullToRefresh({.child = _infinite, .list = list, .onRefresh = [guard, state] {
                                   return refreshFirstPage(guard, state);
                               }});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_pull);

    for (QProperty<int> *value : {&paging.currentPage, &paging.totalPageCount})
        _watch.push_back(value->addNotifier([this] { follow(); }));
    _watch.push_back(paging.isNextPageLoading.addNotifier([this] { follow(); }));
}

void PagedMobileList::follow()
{
    if (!_owner)
        return;
    // hasMore is a computed answer without a notifier here, so it is asked again whenever a
    // watched property changes.
    _infinite->setLoadingMore(_paging.isNextPageLoading.value());
    _infinite->setHasMore(_paging.hasMore());
}
