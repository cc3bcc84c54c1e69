#include "features/admin/orders/view/mobile/orders_screen_mobile.h"

#include "core/common/widgets/app_infinite_scroll_list.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/mobile/order_table_mobile.h"
#include "features/admin/orders/widgets/order_search_bar.h"
#include "platform/guarded_zone.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

OrdersScreenMobile::OrdersScreenMobile(AdminOrderController *board, QWidget *parent)
    : QWidget(parent), _board(board), _bar(new OrderSearchBar(board, false)),
      _loading(new QLabel(QStringLiteral("…"), this))
{
    setObjectName(QStringLiteral("ordersScreenMobile"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 5, 8, 0);
    column->addWidget(_bar);
    column->addSpacing(5);
    _loading->setObjectName(QStringLiteral("ordersLoading"));
    _loading->setAlignment(Qt::AlignCenter);
    column->addWidget(_loading, 1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("orderCardList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new OrderTableMobile(board));
    QPointer<AdminOrderController> guard(board);
    AppInfiniteScrollList::Options options;
    options.child = scroll;
    options.onLoadMore = [guard] {
        if (guard)
            GuardedZone::spawn(guard->loadNextPage());
    };
    options.hasMore = board->hasMore();
    _list = new AppInfiniteScrollList(options, this);
    column->addWidget(_list, 1);

    const auto refresh = [this] {
        const bool loading = _board->isPageLoading.value() && _board->orders().isEmpty();
        _loading->setVisible(loading);
        _list->setVisible(!loading);
        _list->setLoadingMore(_board->isNextPageLoading.value());
        _list->setHasMore(_board->hasMore());
    };
    for (QProperty<bool> *flag : {&board->isPageLoading, &board->isNextPageLoading})
        _watch.push_back(flag->addNotifier(refresh));
    for (QProperty<int> *paging : {&board->currentPage, &board->totalPageCount})
        _watch.push_back(paging->addNotifier(refresh));
    refresh();
}
