#include "features/admin/orders/view/desktop/order_table_desktop.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/widgets/board_empty_state.h"
#include "features/admin/orders/widgets/board_status_choice.h"
#include "features/admin/orders/widgets/open_order_details.h"
#include "features/admin/orders/widgets/status_dropdown_delegate.h"
#include "platform/guarded_zone.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
const QString kHeaderStyle =
    QStringLiteral("QHeaderView::section { background: #F1F5F9; border: none; "
                   "border-bottom: 1px solid #E2E8F0; padding: 8px; font-weight: 600; color: #475569; }");
const QString kPanelStyle =
    QStringLiteral("QTableView { background: white; border: 1px solid #E2E8F0; border-radius: 12px; "
                   "gridline-color: #E2E8F0; }");
} // namespace

OrderTableDesktop::OrderTableDesktop(AdminOrderController *board, QWidget *parent)
    : QWidget(parent), _board(board), _model(new OrderTableModel(board->ordersModel(), this)),
      _view(new QTableView(this)), _empty(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _view->setObjectName(QStringLiteral("orderTable"));
    _view->setAccessibleName(QStringLiteral("Orders"));
    _view->setModel(_model);
    _view->setItemDelegateForColumn(OrderTableModel::status, new StatusDropdownDelegate(_view));
    _view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _view->setSelectionMode(QAbstractItemView::NoSelection);
    _view->setShowGrid(false);
    _view->verticalHeader()->hide();
    _view->horizontalHeader()->setStyleSheet(kHeaderStyle);
    _view->horizontalHeader()->setStretchLastSection(true);
    _view->horizontalHeader()->setMinimumSectionSize(90);
    _view->setStyleSheet(kPanelStyle);
    _view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    _view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    _view->setWordWrap(false);
    _view->setColumnWidth(OrderTableModel::orderId, 210);
    _view->setColumnWidth(OrderTableModel::items, 260);
    layout->addWidget(_view);

    _empty->setObjectName(QStringLiteral("emptyOrders"));
    _empty->setAlignment(Qt::AlignCenter);
    _empty->setWordWrap(true);
    layout->addWidget(_empty);

    connect(_view, &QTableView::clicked, this, &OrderTableDesktop::onClicked);
    connect(_model, &OrderTableModel::statusChosen, this, [this](const QString &orderId, OrderStatus status) {
        GuardedZone::spawn(BoardStatusChoice::choose(_board, orderId, status));
    });
    connect(_model, &QAbstractItemModel::modelReset, this, &OrderTableDesktop::showEmptyWhenNoRows);
    showEmptyWhenNoRows();
}

void OrderTableDesktop::onClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (index.column() == OrderTableModel::status && (_model->flags(index) & Qt::ItemIsEditable)) {
        _view->edit(index);
        return;
    }
    OrderDetailsNavigation::openOrderDetails(_model->orderAt(index.row()), _board);
}

void OrderTableDesktop::showEmptyWhenNoRows()
{
    const bool empty = _model->rowCount() == 0;
    _view->setVisible(!empty);
    _empty->setVisible(empty);
    if (empty)
        _empty->setText(BoardEmptyState::text(*_board));
}
