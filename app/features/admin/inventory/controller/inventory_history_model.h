#pragma once
// The movements the stock history shows, newest first, keyed by the movement's identifier.

#include "core/models/inventory/inventory_txn.h"
#include "core/utils/keyed_list_model.h"

class InventoryHistoryModel : public KeyedListModel<InventoryTxn>
{
    Q_OBJECT
public:
    enum Role {
        TxnRole = Qt::UserRole + 1, // the InventoryTxn
        IdRole,                     // its identifier
        SyncStateRole,              // "pending", "synced" or "failed"
    };

    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const InventoryTxn &txn) const override { return txn.id; }
};
