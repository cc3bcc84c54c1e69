#pragma once
// The board's order groups: a root order with the add-on orders placed on top of it (each names its
// predecessor in `parentOrderId`), the amount of an order and of a group, and the names of order items.
// Pure functions of the board's list; the desktop table, the mobile cards and the WhatsApp bill read them.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QList>
#include <QString>

struct OrderGroup {
    AdminOrder parent;          // the root order, shown first
    QList<AdminOrder> addOns{}; // the other orders of the group, in board order

    // The parent's total plus every add-on's, summed in list order.
    double totalGroupAmount() const;
};

// A group as rows of the board's list, so that grouping copies no order.
struct OrderGroupRows {
    int parent = -1;     // the row of the root order
    QList<int> addOns{}; // the rows of the other orders, ascending
    QString rootId{};    // the identifier the group is filed under
};

namespace OrderTable
{

// Groups the board's orders by root: a group stands where the first of its orders stands. The parent chain
// is followed with a guard: when an order is met twice the chain ends, and the orders of that loop share
// the smallest identifier among them as their root, so a cycle in the data never hangs the board.
QList<OrderGroupRows> groupRowsByParent(const QList<AdminOrder> &orders);
// The same groups with copies of the orders, for the few callers that keep a group apart from the list.
QList<OrderGroup> groupOrdersByParent(const QList<AdminOrder> &orders);

// The identifier of the group an order belongs to (the one its invoice names): its `parentOrderId` when
// not empty, else its own identifier ("" when it has none).
QString groupIdOf(const AdminOrder &order);

// Kitchen mode's filter: the orders of every group (same `parentOrderId`, else same id) that still has an
// open member (neither completed nor cancelled), completed and cancelled members included, in list order.
QList<AdminOrder> keepOpenGroups(const QList<AdminOrder> &orders);
// The rows keepOpenGroups keeps, ascending.
QList<int> openGroupRows(const QList<AdminOrder> &orders);

// `charges.grandTotal` when above 0; else the sum of quantity × price over the items (missing counts as 0).
double getOrderTotal(const AdminOrder &order);

// The item's own trimmed name unless it is empty or the word "item", then the linked menu item's name,
// then the item's own name, then "Item".
QString _itemName(const admin_order_response::Item &item);
// _itemName, with the translated loyalty-reward note for a free item.
QString getItemDisplayName(const admin_order_response::Item &item);

} // namespace OrderTable
