#pragma once
// The board page on wide windows: the admin header, the toolbar, the order table (a progress text while
// the first page loads) and the pager.

#include <QProperty>
#include <QWidget>
#include <vector>

class AdminOrderController;
class OrderSearchBar;
class OrderTableDesktop;
class QLabel;
class QVBoxLayout;

class OrdersScreenDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit OrdersScreenDesktop(AdminOrderController *board, QWidget *parent = nullptr);

    OrderSearchBar *searchBar() const { return _bar; }
    OrderTableDesktop *table() const { return _table; }

private:
    void refreshPager();

    AdminOrderController *_board;
    OrderSearchBar *_bar;
    OrderTableDesktop *_table;
    QLabel *_loading;
    QWidget *_pager = nullptr;
    QVBoxLayout *_layout;
    std::vector<QPropertyNotifier> _watch;
};
