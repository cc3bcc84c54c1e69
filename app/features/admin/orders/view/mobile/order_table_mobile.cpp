#include "features/admin/orders/view/mobile/order_table_mobile.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/mobile/order_card_mobile.h"
#include "features/admin/orders/widgets/board_empty_state.h"
#include "gui/theme/spacing.h"

#include <QLabel>
#include <QVBoxLayout>

OrderTableMobile::OrderTableMobile(AdminOrderController *board, QWidget *parent)
    : QWidget(parent), _board(board), _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(Spacing::s2, 0, Spacing::s2, 80);
    OrderBoardModel *rows = board->ordersModel();
    connect(rows, &QAbstractItemModel::modelReset, this, &OrderTableMobile::scheduleRebuild);
    connect(rows, &QAbstractItemModel::rowsInserted, this, &OrderTableMobile::scheduleRebuild);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &OrderTableMobile::scheduleRebuild);
    connect(rows, &QAbstractItemModel::dataChanged, this, &OrderTableMobile::scheduleRebuild);
    rebuild();
}

void OrderTableMobile::scheduleRebuild()
{
    if (_rebuildPending)
        return;
    _rebuildPending = true;
    QMetaObject::invokeMethod(this, &OrderTableMobile::rebuild, Qt::QueuedConnection);
}

void OrderTableMobile::rebuild()
{
    _rebuildPending = false;
    if (_cards) {
        // Out of the tree at once, so nothing finds the old cards among this list's children meanwhile.
        _layout->removeWidget(_cards);
        _cards->hide();
        _cards->setParent(nullptr);
        _cards->deleteLater();
    }
    _cards = new QWidget(this);
    _cards->setObjectName(QStringLiteral("orderCards"));
    auto *column = new QVBoxLayout(_cards);
    column->setContentsMargins(0, 0, 0, 0);
    const QList<AdminOrder> &orders = _board->orders();
    if (orders.isEmpty()) {
        column->addWidget(BoardEmptyState::build(*_board, _cards));
    } else {
        for (const OrderGroup &group : OrderTable::groupOrdersByParent(orders))
            column->addWidget(OrderCardMobile::groupCard(_board, group, _cards));
        const qsizetype count = orders.size();
        auto *footer = new QLabel(
            QStringLiteral("- <b>%1</b>%2").arg(count).arg(count == 1 ? " order" : " orders"), _cards);
        footer->setObjectName(QStringLiteral("orderCount"));
        footer->setAlignment(Qt::AlignRight);
        column->addWidget(footer);
    }
    column->addStretch();
    _layout->addWidget(_cards);
}
