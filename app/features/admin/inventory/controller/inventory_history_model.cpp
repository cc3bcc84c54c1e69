/*
 * Each row is one stock movement held by the keyed base list, and the role asked for decides
 * whether a view gets the whole movement or a single field of it.
 */
#include "features/admin/inventory/controller/inventory_history_model.h"

QVariant InventoryHistoryModel::data(const QModelIndex &index, int role) const
{
    // The check also turns away an index of another model or past the last row, so at() is reached
    // only with a row that exists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const InventoryTxn &txn = at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return txn.itemName;
    case TxnRole:
        return QVariant::fromValue(txn);
    case IdRole:
        return txn.id;
    case SyncStateRole:
        return inventorySyncStateName(txn.syncStatus);
    default:
        return {};
    }
}

QHash<int, QByteArray> InventoryHistoryModel::roleNames() const
{
    QHash<int, QByteArray> names = KeyedListModel::roleNames();
    names.insert(TxnRole, "txn");
    names.insert(IdRole, "txnId");
    names.insert(SyncStateRole, "syncState");
    return names;
}
