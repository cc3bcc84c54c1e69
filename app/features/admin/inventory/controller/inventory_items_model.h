#pragma once
// The items a stock list shows, in the list's order, keyed by the item's identifier.

#include "core/models/inventory/inventory_item.h"
#include "core/utils/keyed_list_model.h"

class InventoryItemsModel : public KeyedListModel<InventoryItem>
{
    Q_OBJECT
public:
    enum Role {
        ItemRole = Qt::UserRole + 1, // the InventoryItem
        IdRole,                      // its identifier
        LowStockRole,                // at or under its minimum quantity
        OutOfStockRole,
    };

    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const InventoryItem &item) const override { return item.id; }
};
