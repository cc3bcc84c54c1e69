#pragma once
// The board's orders as one table on wide windows: group rows, tinted add-on rows, both scroll bars always
// shown, the status dropdown in the status column, and a tap on a row opening the order.

#include "features/admin/orders/view/desktop/row_actions_delegate.h"

#include <QWidget>

class AdminOrderController;
class OrderTableModel;
class QTableView;

class OrderTableDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit OrderTableDesktop(AdminOrderController *board, QWidget *parent = nullptr);

    QTableView *view() const { return _view; }
    OrderTableModel *model() const { return _model; }

private:
    void onClicked(const QModelIndex &index);
    void onAction(const AdminOrder &order, RowActionsDelegate::Action action);
    void sizeColumns();
    void showEmptyWhenNoRows();
    void placeSyncChips();

    AdminOrderController *_board;
    OrderTableModel *_model;
    QTableView *_view;
    QWidget *_empty = nullptr;
};
