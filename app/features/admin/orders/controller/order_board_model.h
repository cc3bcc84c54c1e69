#pragma once
// The rows of the order board, newest first. A page from the backend or the cache replaces the rows; a live
// event changes one row in place or inserts one on top, so a view following the model's signals never
// rebuilds the whole board.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QAbstractListModel>
#include <QList>

class OrderBoardModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        OrderRole = Qt::UserRole + 1, // the AdminOrder
        IdRole,                       // its identifier
        StatusRole,                   // "pending" ... "cancelled"; empty when the order carries none
        IsProvisionalRole,            // a counter bill the backend has not accepted yet ("dev-" identifier)
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const AdminOrder &orderAt(int row) const { return _orders.at(row); }
    const QList<AdminOrder> &orders() const { return _orders; }
    // The row of the order with this identifier, or -1.
    int rowOf(const QString &orderId) const;

    // The rows of a page, in the page's order (newest first).
    void replaceAll(QList<AdminOrder> orders);
    // A known identifier changes its row in place (one dataChanged); another order becomes the top row (one
    // rowsInserted). An order without an identifier cannot be matched to a row and is ignored.
    void upsert(const AdminOrder &order);
    // Removes the order's row; an identifier not on the board changes nothing.
    void remove(const QString &orderId);
    // Inserts the orders above the first row, in their order (one rowsInserted).
    void prependOrders(const QList<AdminOrder> &orders);
    // Adds the orders below the last row, in their order (one rowsInserted).
    void appendOrders(const QList<AdminOrder> &orders);

private:
    QList<AdminOrder> _orders;
};
