#pragma once
// The board page on narrow windows: the toolbar and the order cards in a list that loads the next page
// as it nears its end (a progress text while the first page loads into an empty board).

#include <QProperty>
#include <QWidget>
#include <vector>

class AdminOrderController;
class AppInfiniteScrollList;
class OrderSearchBar;
class QLabel;

class OrdersScreenMobile : public QWidget
{
    Q_OBJECT
public:
    explicit OrdersScreenMobile(AdminOrderController *board, QWidget *parent = nullptr);

    OrderSearchBar *searchBar() const { return _bar; }

private:
    AdminOrderController *_board;
    OrderSearchBar *_bar;
    QLabel *_loading;
    AppInfiniteScrollList *_list;
    std::vector<QPropertyNotifier> _watch;
};
