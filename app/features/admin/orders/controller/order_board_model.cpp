#include "features/admin/orders/controller/order_board_model.h"

#include "core/utils/order_status.h"

int OrderBoardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_orders.size());
}

QVariant OrderBoardModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AdminOrder &order = _orders.at(index.row());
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
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(OrderRole, "order");
    names.insert(IdRole, "orderId");
    names.insert(StatusRole, "status");
    names.insert(IsProvisionalRole, "isProvisional");
    return names;
}

void OrderBoardModel::replaceAll(QList<AdminOrder> orders)
{
    beginResetModel();
    _orders = std::move(orders);
    endResetModel();
}

void OrderBoardModel::upsert(const AdminOrder &order)
{
    if (!order.id || order.id->isEmpty())
        return;
    if (const int row = rowOf(*order.id); row >= 0) {
        _orders[row] = order;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
        return;
    }
    beginInsertRows({}, 0, 0);
    _orders.prepend(order);
    endInsertRows();
}

void OrderBoardModel::remove(const QString &orderId)
{
    const int row = orderId.isEmpty() ? -1 : rowOf(orderId);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    _orders.removeAt(row);
    endRemoveRows();
}

void OrderBoardModel::prependOrders(const QList<AdminOrder> &orders)
{
    if (orders.isEmpty())
        return;
    beginInsertRows({}, 0, static_cast<int>(orders.size()) - 1);
    _orders = orders + _orders;
    endInsertRows();
}

void OrderBoardModel::appendOrders(const QList<AdminOrder> &orders)
{
    if (orders.isEmpty())
        return;
    const int first = static_cast<int>(_orders.size());
    beginInsertRows({}, first, first + static_cast<int>(orders.size()) - 1);
    _orders.append(orders);
    endInsertRows();
}

int OrderBoardModel::rowOf(const QString &orderId) const
{
    for (int row = 0; row < _orders.size(); ++row) {
        if (_orders.at(row).id == orderId)
            return row;
    }
    return -1;
}
