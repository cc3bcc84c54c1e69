#pragma once
// The toolbar above the board: the search field, the kitchen-mode toggle and the status filter with the
// per-status counts (both shown once the counts are known), and on wide windows today's sales.

#include <QProperty>
#include <QWidget>
#include <vector>

class AdminOrderController;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class OrderSearchBar : public QWidget
{
    Q_OBJECT
public:
    OrderSearchBar(AdminOrderController *board, bool wide, QWidget *parent = nullptr);

    QLineEdit *searchField() const { return _search; }
    QPushButton *kitchenToggle() const { return _kitchen; }
    QToolButton *statusFilter() const { return _filter; }

private:
    void refreshFilters();
    void refreshSales();

    AdminOrderController *_board;
    QLineEdit *_search;
    QPushButton *_kitchen;
    QToolButton *_filter;
    QLabel *_sales = nullptr;
    std::vector<QPropertyNotifier> _watch;
};
