#include "features/admin/orders/view/desktop/order_table_desktop.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/controller/board_whatsapp_bill.h"
#include "features/admin/orders/view/desktop/items_cell_delegate.h"
#include "features/admin/orders/view/desktop/order_number_delegate.h"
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
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

OrderTableDesktop::OrderTableDesktop(AdminOrderController *board, QWidget *parent, SyncController *outbox)
    : QWidget(parent), _board(board),
      _model(new OrderTableModel(board->ordersModel(), outbox ? outbox : board->sync(), this)),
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
    _numbers = new OrderNumberDelegate(_view);
    _view->setItemDelegateForColumn(OrderTableModel::orderId, _numbers);
    connect(_numbers, &OrderNumberDelegate::actionsAsked, this, &OrderTableDesktop::showSyncActions);
    _view->installEventFilter(this);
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
    // Rows come by a reset (a new page) or on top (a live order, this device's bills).
    connect(_model, &QAbstractItemModel::modelReset, this, &OrderTableDesktop::showEmptyWhenNoRows);
    connect(_model, &QAbstractItemModel::rowsInserted, this, &OrderTableDesktop::showEmptyWhenNoRows);
    showEmptyWhenNoRows();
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

void OrderTableDesktop::showSyncActions(const QModelIndex &index)
{
    const AdminOrder &order = _model->orderAt(index.row());
    OrderSyncChip::showActions(_model->sync(), order.id.value_or(QString()), order.orderNumber);
}

// Enter or Space on the order cell of a failed bill offers its Retry and Discard, as a click on its chip
// does.
bool OrderTableDesktop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndex current = _view->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && current.isValid() &&
            current.column() == OrderTableModel::orderId &&
            OrderNumberDelegate::chipStateOf(current) == OrderSyncChip::State::failed) {
            showSyncActions(current);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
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
    if (index.column() == OrderTableModel::orderId && _numbers->takeClick(index))
        return; // the failed chip's actions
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
