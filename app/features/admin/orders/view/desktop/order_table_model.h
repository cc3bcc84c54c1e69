#pragma once
// The desktop order table: one row per order, each group's root order followed by its add-ons, in nine
// columns. Its rows point into the board's list model and follow it: a changed order changes its own row, a
// new order on top moves its group to the top, anything else groups the list again. What a row shows is
// worked out once per order, when the row is first shown. The status column is editable where staff may
// change the status. The order cell of a provisional order carries its sync chip's state, which follows the
// outbox, and describes it to screen readers.

#include "features/admin/orders/controller/order_board_groups.h"
#include "features/admin/orders/view/desktop/order_row_format.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

class OrderBoardModel;
class OrderSyncStates;
class SyncController;

class OrderTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { orderId, customer, table, items, total, status, time, dueIn, actions };
    static constexpr int kColumnCount = actions + 1;
    enum Role {
        OrderRole = Qt::UserRole + 1, // the row's AdminOrder
        IsAddOnRole,                  // the row shows an add-on order
        ChildCountRole,               // add-ons under a root row
        StatusRole,                   // the order's status as an int, -1 for none
        SyncStateRole,                // the sync chip of a provisional order (OrderSyncChip::State as an int)
    };

    // `sync` gives the rows' sync chips; without one no row has a chip.
    explicit OrderTableModel(OrderBoardModel *board, SyncController *sync = nullptr,
                             QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A status chosen in the status column: announces it through statusChosen; the row keeps showing the
    // board's status until the board changes.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    const AdminOrder &orderAt(int row) const;
    // The sync controller whose outbox the chips show, for their Retry and Discard.
    SyncController *sync() const;

Q_SIGNALS:
    void statusChosen(const QString &orderId, OrderStatus status);

private:
    using Line = OrderBoardGroups::Line;
    void regroup();
    void placeInserted(int first, int last);
    bool insertNewGroups(int count);
    void showChanged(int first, int last);
    const OrderRowFormat &formatOf(int boardRow) const;
    QVariant display(const Line &line, int column) const;

    void showSyncStates();

    QPointer<OrderBoardModel> _board;
    OrderSyncStates *_syncStates;
    OrderBoardGroups _groups;
    mutable QList<std::optional<OrderRowFormat>> _formats; // by the board's row, filled when first shown
};
