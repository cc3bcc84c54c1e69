#include "features/admin/orders/view/desktop/order_table_desktop.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/controller/board_whatsapp_bill.h"
#include "features/admin/orders/view/desktop/items_cell_delegate.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/view/desktop/row_actions_delegate.h"
#include "features/admin/orders/widgets/board_empty_state.h"
#include "features/admin/orders/widgets/board_row_actions.h"
#include "features/admin/orders/widgets/board_status_choice.h"
#include "features/admin/orders/widgets/open_order_details.h"
#include "features/admin/orders/widgets/order_items_dialog.h"
#include "features/admin/orders/widgets/order_sync_chip.h"
#include "features/admin/orders/widgets/status_dropdown_delegate.h"
#include "features/admin/orders/widgets/text_cell_delegate.h"
#include "gui/kit/item_view_editors_accessible.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

OrderTableDesktop::OrderTableDesktop(AdminOrderController *board, QWidget *parent)
    : QWidget(parent), _board(board), _model(new OrderTableModel(board->ordersModel(), this)),
      _view(new QTableView)
{
    // The status editor and its list open over the table's cells; screen readers reach them through this.
    // The view is made without a parent so that no node of this widget is asked for before it is marked;
    // the layout below adopts it.
    ItemViewEditorsAccessible::expose(this, _view);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _view->setObjectName(QStringLiteral("orderTable"));
    _view->setAccessibleName(QStringLiteral("Orders"));
    _view->setModel(_model);
    _view->setItemDelegate(new TextCellDelegate(_view));
    _view->setItemDelegateForColumn(OrderTableModel::status, new StatusDropdownDelegate(_view));
    _view->setItemDelegateForColumn(OrderTableModel::items, new ItemsCellDelegate(_view));
    auto *actions = new RowActionsDelegate(_model, _view);
    _view->setItemDelegateForColumn(OrderTableModel::actions, actions);
    actions->watch(_view);
    connect(actions, &RowActionsDelegate::triggered, this, &OrderTableDesktop::onAction);
    _view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _view->setSelectionMode(QAbstractItemView::NoSelection);
    _view->setShowGrid(false);
    _view->verticalHeader()->hide();
    _view->verticalHeader()->setDefaultSectionSize(ItemsCellDelegate::cellHeight());
    StyleRole::set(_view, Style::Role::table);
    _view->setWordWrap(false);
    sizeColumns();
    layout->addWidget(_view);

    connect(_view, &QTableView::clicked, this, &OrderTableDesktop::onClicked);
    connect(_model, &OrderTableModel::statusChosen, this, [this](const QString &orderId, OrderStatus status) {
        GuardedZone::spawn(BoardStatusChoice::choose(_board, orderId, status));
    });
    // Rows come by a reset (a new page) or one group at a time on top (a live order).
    connect(_model, &QAbstractItemModel::modelReset, this, &OrderTableDesktop::showEmptyWhenNoRows);
    connect(_model, &QAbstractItemModel::modelReset, this, &OrderTableDesktop::placeSyncChips);
    connect(_model, &QAbstractItemModel::rowsInserted, this, &OrderTableDesktop::showEmptyWhenNoRows);
    connect(_model, &QAbstractItemModel::rowsInserted, this, &OrderTableDesktop::placeSyncChips);
    showEmptyWhenNoRows();
    placeSyncChips();
}

// Sized so that all nine columns fit a 1280-pixel window beside the side menu: the items preview takes the
// width left over (cut with an ellipsis; a tap shows every item), and a narrower window scrolls the table
// sideways instead of squeezing the other columns.
void OrderTableDesktop::sizeColumns()
{
    QHeaderView *header = _view->horizontalHeader();
    header->setStretchLastSection(false);
    // The titles line up with the start of their cells, which are drawn from the left.
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(60);
    const QList<QPair<int, int>> widths{{OrderTableModel::orderId, 145}, {OrderTableModel::customer, 95},
                                        {OrderTableModel::table, 70},    {OrderTableModel::total, 85},
                                        {OrderTableModel::status, 110},  {OrderTableModel::time, 100},
                                        {OrderTableModel::dueIn, 120}};
    for (const auto &[column, width] : widths)
        _view->setColumnWidth(column, width);
    _view->setColumnWidth(OrderTableModel::actions, RowActionsDelegate::widestCell());
    header->setSectionResizeMode(OrderTableModel::items, QHeaderView::Stretch);
}

// Only this device's unsent orders (a handful at most) get a cell widget: their number over the sync chip.
void OrderTableDesktop::placeSyncChips()
{
    for (int row = 0; row < _model->rowCount(); ++row) {
        const AdminOrder &order = _model->orderAt(row);
        if (!OrderSyncChip::looksOffline(order.id, order.orderNumber))
            continue;
        const QModelIndex index = _model->index(row, OrderTableModel::orderId);
        auto *cell = new QWidget;
        cell->setAutoFillBackground(true);
        auto *column = new QVBoxLayout(cell);
        column->setContentsMargins(Spacing::s2, Spacing::hair, Spacing::s2, Spacing::hair);
        column->setSpacing(Spacing::hair);
        auto *number = new QLabel(index.data().toString(), cell);
        number->setObjectName(QStringLiteral("orderNumber"));
        column->addWidget(number);
        column->addWidget(new OrderSyncChip(order.id, order.orderNumber, cell), 0, Qt::AlignLeft);
        _view->setIndexWidget(index, cell);
        _view->setRowHeight(row, std::max(_view->rowHeight(row), cell->sizeHint().height()));
    }
}

void OrderTableDesktop::onAction(const AdminOrder &order, RowActionsDelegate::Action action)
{
    switch (action) {
    case RowActionsDelegate::Action::print:
        GuardedZone::spawn(_board->handleInvoiceButtonClick(order));
        break;
    case RowActionsDelegate::Action::whatsApp:
        GuardedZone::spawn(
            WhatsAppHelper::sendOrderInvoiceViaWhatsApp(BoardWhatsAppBill::billOrderOf(order)));
        break;
    case RowActionsDelegate::Action::details:
        BoardRowActions::openOrderDetails(_board, order);
        break;
    }
}

void OrderTableDesktop::onClicked(const QModelIndex &index)
{
    if (!index.isValid() || index.column() == OrderTableModel::actions)
        return;
    if (index.column() == OrderTableModel::items) {
        OrderItemsDialog::open(_model->orderAt(index.row()));
        return;
    }
    if (index.column() == OrderTableModel::status && (_model->flags(index) & Qt::ItemIsEditable)) {
        _view->edit(index);
        return;
    }
    OrderDetailsNavigation::openOrderDetails(_model->orderAt(index.row()), _board);
}

// The placeholder's texts follow the filters of the load that emptied the board.
void OrderTableDesktop::showEmptyWhenNoRows()
{
    const bool empty = _model->rowCount() == 0;
    _view->setVisible(!empty);
    if (_empty) {
        _empty->hide();
        _empty->setParent(nullptr);
        _empty->deleteLater();
        _empty = nullptr;
    }
    if (empty) {
        _empty = BoardEmptyState::build(*_board, this);
        layout()->addWidget(_empty);
    }
}
