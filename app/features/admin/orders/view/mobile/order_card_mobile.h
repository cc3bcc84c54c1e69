#pragma once
// The cards of the mobile board: an order's card, an add-on's sub-card, and the framed card of a group.

#include "features/admin/orders/controller/order_groups.h"

#include <QFrame>
#include <optional>

class AdminOrderController;
class OrderSyncStates;

// A card that opens its order when tapped outside its controls: pressed and released on it, so the release
// of a click that began elsewhere (on a dropdown's list over it) does nothing.
class OrderCardFrame : public QFrame
{
    Q_OBJECT
public:
    OrderCardFrame(AdminOrderController *board, AdminOrder order, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    AdminOrderController *_board;
    AdminOrder _order;
    bool _pressed = false;
};

namespace OrderCardMobile
{

// A group without add-ons is the parent's card; a group with add-ons is a framed group card. The sync chip
// under the root's number follows `syncStates`, which outlives the card.
QWidget *groupCard(AdminOrderController *board, const OrderSyncStates &syncStates, const OrderGroup &group,
                   QWidget *parent);
// One order: number and sync chip, table (unless it is a group's root), amount (the group's when given),
// status, customer, age, due time and items.
QWidget *orderCard(AdminOrderController *board, const OrderSyncStates &syncStates, const AdminOrder &order,
                   std::optional<double> groupTotal, bool isGroupParent, QWidget *parent);
QWidget *addOnCard(AdminOrderController *board, const AdminOrder &order, QWidget *parent);

} // namespace OrderCardMobile
