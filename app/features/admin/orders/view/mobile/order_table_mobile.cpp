#include "features/admin/orders/view/mobile/order_table_mobile.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/mobile/order_card_mobile.h"
#include "features/admin/orders/widgets/board_empty_state.h"

#include <QLabel>
#include <QVBoxLayout>

OrderTableMobile::OrderTableMobile(AdminOrderController *board, QWidget *parent)
    : QWidget(parent), _board(board), _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(8, 0, 8, 80);
    OrderBoardModel *rows = board->ordersModel();
    connect(rows, &QAbstractItemModel::modelReset, this, &OrderTableMobile::rebuild);
    connect(rows, &QAbstractItemModel::rowsInserted, this, &OrderTableMobile::rebuild);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &OrderTableMobile::rebuild);
    connect(rows, &QAbstractItemModel::dataChanged, this, &OrderTableMobile::rebuild);
    rebuild();
}

void OrderTableMobile::rebuild()
{
    delete _cards;
    _cards = new QWidget(this);
    _cards->setObjectName(QStringLiteral("orderCards"));
    auto *column = new QVBoxLayout(_cards);
    column->setContentsMargins(0, 0, 0, 0);
    const QList<AdminOrder> &orders = _board->orders();
    if (orders.isEmpty()) {
        auto *empty = new QLabel(BoardEmptyState::text(*_board), _cards);
        empty->setObjectName(QStringLiteral("emptyOrders"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setWordWrap(true);
        column->addWidget(empty);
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
