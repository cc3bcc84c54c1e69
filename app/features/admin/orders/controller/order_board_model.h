#pragma once
// The rows of the order board, newest first, keyed by the order's identifier. A page from the backend or the
// cache replaces the rows (resetRows); a live event changes one row in place or inserts one on top (upsert),
// so a view following the model's signals never rebuilds the whole board. An order without an identifier
// cannot be matched to a row: upsert ignores it.

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/utils/keyed_list_model.h"

class OrderBoardModel : public KeyedListModel<AdminOrder>
{
    Q_OBJECT
public:
    enum Role {
        OrderRole = Qt::UserRole + 1, // the AdminOrder
        IdRole,                       // its identifier
        StatusRole,                   // "pending" ... "cancelled"; empty when the order carries none
        IsProvisionalRole,            // a counter bill the backend has not accepted yet ("dev-" identifier)
    };

    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const AdminOrder &order) const override { return order.id.value_or(QString()); }
};
