#include "features/admin/orders/view/desktop/orders_screen_desktop.h"

#include "core/common/widgets/app_desktop_pagination.h"
#include "core/widgets/admin_header_widget.h"
#include "core/widgets/sub_header_bar.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/widgets/order_search_bar.h"
#include "platform/guarded_zone.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

OrdersScreenDesktop::OrdersScreenDesktop(AdminOrderController *board, QWidget *parent)
    : QWidget(parent), _board(board), _bar(new OrderSearchBar(board, true)),
      _table(new OrderTableDesktop(board)), _loading(new QLabel(QStringLiteral("…"), this)),
      _layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("ordersScreenDesktop"));
    setAutoFillBackground(true);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->addWidget(new AdminHeaderWidget(this));
    _layout->addWidget(new SubHeaderBar(_bar, QMargins(20, 8, 20, 8), this));
    _loading->setObjectName(QStringLiteral("ordersLoading"));
    _loading->setAlignment(Qt::AlignCenter);
    _layout->addSpacing(8);
    _layout->addWidget(_loading, 1);
    auto *inset = new QVBoxLayout;
    inset->setContentsMargins(15, 0, 15, 0);
    inset->addWidget(_table);
    _layout->addLayout(inset, 1);

    const auto showLoading = [this] {
        const bool loading = _board->isPageLoading.value();
        _loading->setVisible(loading);
        _table->setVisible(!loading);
    };
    _watch.push_back(board->isPageLoading.addNotifier(showLoading));
    showLoading();
    for (QProperty<int> *paging :
         {&board->currentPage, &board->totalPageCount, &board->totalItemCount, &board->pageSize})
        _watch.push_back(paging->addNotifier([this] { refreshPager(); }));
    refreshPager();
}

void OrdersScreenDesktop::refreshPager()
{
    delete _pager;
    CommonPaginationWidget::Options options;
    options.totalPageCount = _board->totalPageCount.value();
    options.currentPage = _board->currentPage.value();
    options.totalItemCount = _board->totalItemCount.value();
    options.pageSize = _board->pageSize.value();
    QPointer<AdminOrderController> board(_board);
    options.onPageChanged = [board](int page) {
        if (board)
            GuardedZone::spawn(board->goToPage(page));
    };
    options.onPageSizeChanged = [board](int size) {
        if (board)
            GuardedZone::spawn(board->changePageSize(size));
    };
    _pager = new CommonPaginationWidget(options, this);
    _pager->setObjectName(QStringLiteral("ordersPager"));
    _layout->addWidget(_pager);
}
