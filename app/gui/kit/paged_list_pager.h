#pragma once
// The pager under a paged controller's list on wide windows: CommonPaginationWidget fed with the controller's
// paging state and rebuilt whenever that changes; choosing a page runs goToPage, choosing a page size
// changePageSize. It keeps no paging state of its own.
//
//   new PagedListPager(*controller, controller, {.name = "tablesPagination"});

#include <QPointer>
#include <QPropertyNotifier>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class CommonPaginationWidget;
class PaginationMixin;

class PagedListPager : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString name;      // the object name of the pagination widget, for tests and screen readers
        QString itemLabel; // what the list holds ("categories")
        std::function<void()> beforePageChange; // runs before a chosen page is loaded
    };
    // `owner` is the controller that carries `paging`; nothing is asked of the state once it is gone.
    PagedListPager(PaginationMixin &paging, QObject *owner, Options options, QWidget *parent = nullptr);

    CommonPaginationWidget *pagination() const { return _pagination; }

private:
    void rebuild();

    PaginationMixin &_paging;
    QPointer<QObject> _owner;
    Options _options;
    CommonPaginationWidget *_pagination = nullptr;
    std::vector<QPropertyNotifier> _watch;
};
