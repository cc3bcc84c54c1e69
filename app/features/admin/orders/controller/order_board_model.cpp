/*
 * Answers a view's queries role by role from the rows that the keyed list base holds: data() turns
 * one order into the value of a role, and roleNames() gives those roles the names QML reads them
 * by.
 */
#include "features/admin/orders/controller/order_board_model.h"

#include "core/utils/order_status.h"

QVariant OrderBoardModel::data(const QModelIndex &index, int role) const
{
    // The list is flat, so an index with a parent is refused along with invalid ones before at()
    // runs.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AdminOrder &order = at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return order.orderNumber.value_or(QString());
    case OrderRole:
        return QVariant::fromValue(order);
    case IdRole:
        return order.id.value_or(QString());
    case StatusRole:
        return order.status ? OrderStatusX::name(*order.status) : QString();
    case IsProvisionalRole:
        return order.id.value_or(QString()).startsWith(QLatin1String("dev-"));
    default:
        return {};
    }
}

QHash<int, QByteArray> OrderBoardModel::roleNames() const
{
    // Starting from the base's names keeps its entries.
    QHash<int, QByteArray> names = KeyedListModel::roleNames();
    names.insert(OrderRole, "order");
    names.insert(IdRole, "orderId");
    names.insert(StatusRole, "status");
    names.insert(IsProvisionalRole, "isProvisional");
    return names;
}
