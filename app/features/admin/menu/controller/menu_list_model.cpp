/*
 * Keeps the menu items as a flat list and serves them to Qt views through named roles. Each change
 * to the list is announced with the Qt signal that fits it: a reset, an insertion or a change to
 * one row. A caller that has only an item's id turns it into a row with rowOf before calling
 * setAvailability.
 */
#include "features/admin/menu/controller/menu_list_model.h"

int MenuListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_items.size());
}

QVariant MenuListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MenuItem &item = _items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return item.name.value_or(QString());
    case ItemRole:
        return QVariant::fromValue(item);
    case IdRole:
        return item.id.value_or(QString());
    case IsAvailableRole:
        return item.isAvailable.value_or(false);
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuListModel::roleNames() const
{
    return {{Qt::DisplayRole, "name"}, {ItemRole, "item"}, {IdRole, "id"}, {IsAvailableRole, "isAvailable"}};
}

void MenuListModel::replaceAll(QList<MenuItem> items)
{
    beginResetModel();
    _items = std::move(items);
    endResetModel();
}

void MenuListModel::append(const QList<MenuItem> &items)
{
    // beginInsertRows takes an inclusive last row, which an empty batch could not supply. With 20
    // rows held and 5 added, rows 20 to 24 are announced.
    if (items.isEmpty())
        return;
    const int first = static_cast<int>(_items.size());
    beginInsertRows({}, first, first + static_cast<int>(items.size()) - 1);
    _items += items;
    endInsertRows();
}

int MenuListModel::rowOf(const QString &itemId) const
{
    // An item without an id matches nothing, not even an empty itemId.
    for (int row = 0; row < _items.size(); ++row)
        if (_items.at(row).id == itemId)
            return row;
    return -1;
}

void MenuListModel::setAvailability(int row, std::optional<bool> isAvailable)
{
    if (row < 0 || row >= _items.size())
        return;
    _items[row].isAvailable = isAvailable;
    const QModelIndex changed = index(row);
    // ItemRole is listed too, because the whole item it returns carries the flag.
    Q_EMIT dataChanged(changed, changed, {IsAvailableRole, ItemRole});
}
