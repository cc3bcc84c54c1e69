/*
 * Puts the search bar above two widgets that take turns in the remaining height: placeholder rows
 * and the paged card list. Each change of the board's page loading flag decides again which one
 * shows and whether the cards shimmer. Separately, the scroll bar's signals tell the card table
 * how far down it has to have cards.
 */
#include "features/admin/orders/view/mobile/orders_screen_mobile.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/mobile/order_table_mobile.h"
#include "features/admin/orders/widgets/order_search_bar.h"
#include "gui/kit/animated_shimmer.h"
#include "gui/kit/paged_mobile_list.h"
#include "gui/kit/skeleton_box.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

OrdersScreenMobile::OrdersScreenMobile(AdminOrderController *board, QWidget *parent)
    : QWidget(parent), _board(board), _bar(new OrderSearchBar(board, false)),
      _loading(SkeletonBox::rows(4, 120, 12, 10))
{
    setObjectName(QStringLiteral("ordersScreenMobile"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 5, 8, 0);
    column->addWidget(_bar);
    column->addSpacing(5);
    _loading->setObjectName(QStringLiteral("ordersLoading"));
    column->addWidget(_loading, 1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("orderCardList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *cards = new OrderTableMobile(board);
    _shimmer = new AnimatedShimmer(cards, {.loading = board->isPageLoading.value()});
    scroll->setWidget(_shimmer);
    // The cards are built as the list scrolls, or grows, down to them.
    const auto showVisible = [scroll, cards] {
        // The viewport's bottom edge in the table's own coordinates: with the table at the top of
        // the content, a 700 pixel viewport scrolled by 500 gives 1200.
        QWidget *viewport = scroll->viewport();
        cards->showDownTo(cards->mapFrom(viewport, QPoint(0, viewport->height())).y());
    };
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, cards, showVisible);
    // The range also changes when the content or the window is resized, which can uncover more of
    // the list without moving the scroll value.
    connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, cards, showVisible);
    _list = new PagedMobileList(*board, board, scroll, this);
    column->addWidget(_list, 1);

    const auto refresh = [this] {
        const bool loading = _board->isPageLoading.value();
        // Loading with no orders shows the placeholders, and loading with orders keeps the list
        // under a shimmer. An empty board that is not loading shows the list, so its empty state
        // can appear.
        const bool firstLoad = loading && _board->orders().isEmpty();
        _loading->setVisible(firstLoad);
        _list->setVisible(!firstLoad);
        _shimmer->setLoading(loading && !firstLoad);
    };
    // The notifier stays registered only while its handle lives, hence the member. Adding it does
    // not run the handler, so the first state is set by the direct call below, once the widgets it
    // uses exist.
    _watch.push_back(board->isPageLoading.addNotifier(refresh));
    refresh();
}
