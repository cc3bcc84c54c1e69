/*
 * Lays the page out from top to bottom and shows placeholder rows in place of the table while the
 * controller loads a page. The controller's isPageLoading drives the swap through a notifier kept
 * in _watch, so the notifier goes away with the page. The controller is held as a plain pointer,
 * so it must stay alive as long as the page reads it.
 */
#include "features/admin/orders/view/desktop/orders_screen_desktop.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/widgets/order_search_bar.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/sub_header_bar.h"
#include "gui/kit/animated_shimmer.h"
#include "gui/kit/paged_list_pager.h"
#include "gui/kit/skeleton_box.h"
#include "gui/theme/spacing.h"

#include <QVBoxLayout>

OrdersScreenDesktop::OrdersScreenDesktop(AdminOrderController *board, QWidget *parent)
    : QWidget(parent), _board(board), _bar(new OrderSearchBar(board, true)),
      _table(new OrderTableDesktop(board)), _loading(SkeletonBox::rows(8, 44, 8, 8))
{
    setObjectName(QStringLiteral("ordersScreenDesktop"));
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AdminHeaderWidget(this));
    layout->addWidget(new SubHeaderBar(_bar, QMargins(20, 8, 20, 8), this));
    layout->addSpacing(Spacing::s2);
    _loading->setObjectName(QStringLiteral("ordersLoading"));
    _shimmer = new AnimatedShimmer(_table, {.loading = board->isPageLoading.value()});
    // Placeholders and table share this inset and the stretch below; a hidden widget takes no
    // room, so whichever one is visible fills the space.
    auto *inset = new QVBoxLayout;
    inset->setContentsMargins(15, 0, 15, 0);
    inset->addWidget(_loading);
    inset->addWidget(_shimmer);
    layout->addLayout(inset, 1);
    layout->addWidget(new PagedListPager(
        *board, board, {.name = QStringLiteral("ordersPager"), .itemLabel = QStringLiteral("orders")}));

    const auto showLoading = [this] {
        const bool loading = _board->isPageLoading.value();
        _loading->setVisible(loading);
        _shimmer->setVisible(!loading);
        _shimmer->setLoading(loading);
    };
    // The notifier runs only on later changes, so the direct call after it sets the first state.
    _watch.push_back(board->isPageLoading.addNotifier(showLoading));
    showLoading();
}
