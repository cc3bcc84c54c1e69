/*
 * Each row is one stock item held by the keyed base list, and the role asked for decides whether a
 * view gets the whole item, one field or a stock flag.
 */
#include "features/admin/inventory/controller/inventory_items_model.h"

QVariant InventoryItemsModel::data(const QModelIndex &index, int role) const
{
    // Stops an index of another model or a row out of range before at() reads it.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const InventoryItem &item = at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return item.name;
    case ItemRole:
        return QVariant::fromValue(item);
    case IdRole:
        return item.id;
    case LowStockRole:
        // Both stock flags are worked out from the row's item at each read, so the model keeps no
        // copy of them to update.
        return item.isLowStock();
    case OutOfStockRole:
        return item.isOutOfStock();
    default:
        return {};
    }
}

QHash<int, QByteArray> InventoryItemsModel::roleNames() const
{
    QHash<int, QByteArray> names = KeyedListModel::roleNames();
    names.insert(ItemRole, "item");
    names.insert(IdRole, "itemId");
    names.insert(LowStockRole, "isLowStock");
    names.insert(OutOfStockRole, "isOutOfStock");
    return names;
}
