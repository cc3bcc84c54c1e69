/*
 * Wraps the owner's scrollable list and requests more items near its end. Scroll bar moves and
 * wheel turns both lead to onScroll, which checks the distance and the two flags before calling
 * the owner.
 */
#include "gui/kit/app_infinite_scroll_list.h"

#include "gui/kit/pagination_loader.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

AppInfiniteScrollList::AppInfiniteScrollList(Options options, QWidget *parent)
    : QWidget(parent), _options(std::move(options)), _list(_options.child),
      _loader(new PaginationLoader(this))
{
    setObjectName(QStringLiteral("appInfiniteScrollList"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (_list) {
        _list->setParent(this);
        column->addWidget(_list, 1);
        QScrollBar *bar = _list->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, &AppInfiniteScrollList::onScroll);
        // A wheel turn on a list that cannot move (shorter than its viewport, or at its end) still counts.
        _list->viewport()->installEventFilter(this);
    }
    column->addWidget(_loader);
    _loader->setVisible(_options.isLoadingMore);
}

// The filter sees the wheel before the list does. A bar already at its maximum emits no
// valueChanged, so the request is made here.
bool AppInfiniteScrollList::eventFilter(QObject *watched, QEvent *event)
{
    if (_list && watched == _list->viewport() && event->type() == QEvent::Wheel) {
        const QScrollBar *bar = _list->verticalScrollBar();
        if (bar->value() == bar->maximum())
            onScroll();
    }
    return QWidget::eventFilter(watched, event);
}

void AppInfiniteScrollList::setLoadingMore(bool loading)
{
    _options.isLoadingMore = loading;
    _loader->setVisible(loading);
}

void AppInfiniteScrollList::setHasMore(bool hasMore)
{
    _options.hasMore = hasMore;
}

// isHidden reports the flag set on the loader itself, so the answer holds even before the window
// is shown.
bool AppInfiniteScrollList::isLoaderShown() const
{
    return !_loader->isHidden();
}

// With a maximum of 1000, value 800 leaves 200 and asks, while 799 leaves 201 and does not. The
// owner has to set the loading flag, or the next scroll asks again.
void AppInfiniteScrollList::onScroll()
{
    if (!_list)
        return;
    const QScrollBar *bar = _list->verticalScrollBar();
    if (bar->maximum() - bar->value() > kLoadMoreDistance)
        return;
    if (_options.isLoadingMore || !_options.hasMore)
        return;
    if (_options.onLoadMore)
        _options.onLoadMore();
}
