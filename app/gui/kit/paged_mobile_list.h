#pragma once
// The growing list of a paged controller on narrow windows: pulled down past its top it reloads the first
// page (refreshList), scrolled near its end it loads the next one (loadNextPage) with the spinner under it.
// It follows the controller's paging state and keeps none of its own.
//
//   new PagedMobileList(*controller, controller, scrollArea);

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <vector>

class AppInfiniteScrollList;
class PaginationMixin;
class PullToRefresh;
class QAbstractScrollArea;

class PagedMobileList : public QWidget
{
    Q_OBJECT
public:
    // `owner` is the controller that carries `paging`; nothing is asked of the state once it is gone.
    PagedMobileList(PaginationMixin &paging, QObject *owner, QAbstractScrollArea *list,
                    QWidget *parent = nullptr);

    PullToRefresh *pullToRefresh() const { return _pull; }
    AppInfiniteScrollList *infiniteList() const { return _infinite; }

private:
    void follow();

    PaginationMixin &_paging;
    QPointer<QObject> _owner;
    AppInfiniteScrollList *_infinite;
    PullToRefresh *_pull;
    std::vector<QPropertyNotifier> _watch;
};
