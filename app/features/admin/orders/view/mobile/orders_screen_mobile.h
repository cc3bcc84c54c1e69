#pragma once
// The board page on narrow windows: the toolbar and the order cards in a list that reloads the first page
// when pulled down past its top and loads the next page as it nears its end. Pulsing placeholder cards stand
// in while the first page loads into an empty board; a later load shimmers over the cards.

#include <QProperty>
#include <QWidget>
#include <vector>

class AdminOrderController;
class AnimatedShimmer;
class OrderSearchBar;
class PagedMobileList;

class OrdersScreenMobile : public QWidget
{
    Q_OBJECT
public:
    explicit OrdersScreenMobile(AdminOrderController *board, QWidget *parent = nullptr);

    OrderSearchBar *searchBar() const { return _bar; }

private:
    AdminOrderController *_board;
    OrderSearchBar *_bar;
    QWidget *_loading;
    AnimatedShimmer *_shimmer;
    PagedMobileList *_list;
    std::vector<QPropertyNotifier> _watch;
};
