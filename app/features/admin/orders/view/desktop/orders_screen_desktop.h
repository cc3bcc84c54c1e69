#pragma once
// The board page on wide windows: the admin header, the toolbar, the order table (pulsing placeholder rows
// while a page loads) and the pager.

#include <QProperty>
#include <QWidget>
#include <vector>

class AdminOrderController;
class AnimatedShimmer;
class OrderSearchBar;
class OrderTableDesktop;

class OrdersScreenDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit OrdersScreenDesktop(AdminOrderController *board, QWidget *parent = nullptr);

    OrderSearchBar *searchBar() const { return _bar; }
    OrderTableDesktop *table() const { return _table; }

private:
    AdminOrderController *_board;
    OrderSearchBar *_bar;
    OrderTableDesktop *_table;
    QWidget *_loading;
    AnimatedShimmer *_shimmer;
    std::vector<QPropertyNotifier> _watch;
};
