#pragma once
// The board's orders as one table on wide windows: group rows, tinted add-on rows, both scroll bars always
// shown, the status dropdown in the status column, the sync chip under a provisional order's number, and a
// tap on a row opening the order.

#include "features/admin/orders/view/desktop/row_actions_delegate.h"

#include <QWidget>

class AdminOrderController;
class OrderNumberDelegate;
class OrderTableModel;
class QTableView;
class SyncController;

class OrderTableDesktop : public QWidget
{
    Q_OBJECT
public:
    // The rows' sync chips follow `outbox`, the board's own outbox when none is given.
    explicit OrderTableDesktop(AdminOrderController *board, QWidget *parent = nullptr,
                               SyncController *outbox = nullptr);

    QTableView *view() const { return _view; }
    OrderTableModel *model() const { return _model; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onClicked(const QModelIndex &index);
    void onAction(const AdminOrder &order, RowActionsDelegate::Action action);
    void sizeColumns();
    void showEmptyWhenNoRows();
    void showSyncActions(const QModelIndex &index);

    AdminOrderController *_board;
    OrderTableModel *_model;
    QTableView *_view;
    OrderNumberDelegate *_numbers;
    QWidget *_empty = nullptr;
};
