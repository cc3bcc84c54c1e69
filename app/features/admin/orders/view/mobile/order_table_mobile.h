#pragma once
// The board's orders as cards on narrow windows: one card per order group (a framed group card with the
// root order and its add-on sub-cards when the group has add-ons), and a footer with the number of orders.
// A tap on a card opens the order.
//
// Each card is built once and kept while its group's orders stay the same: a change of the list builds the
// cards of the groups it changed or added, retires those of the groups it changed or removed, and moves
// the others into place, so a new bill on top of hundreds costs one card. Cards are built from the top down
// to a little below what the list shows (showDownTo); the groups below take their estimated height, so the
// scroll bar spans the whole list. The sync chips of all cards follow one reading of the outbox the board
// was handed.
//
// Cards built later stand last in the window's focus chain, so Tab and Shift+Tab move through the cards'
// controls in the list's order here, and leave the list for the control the chain gives past it.
//
// A change of the list often comes from inside a card's own control (a status picked in its dropdown shows
// at once), so the cards follow it once control returns to the event loop, and retired ones go with
// deleteLater.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QHash>
#include <QList>
#include <QWidget>

class AdminOrderController;
class OrderSyncStates;
class QLabel;
class QVBoxLayout;
class SyncController;
struct OrderGroupRows;

class OrderTableMobile : public QWidget
{
    Q_OBJECT
public:
    // The sync chips follow `outbox`, the board's own outbox when none is given.
    explicit OrderTableMobile(AdminOrderController *board, QWidget *parent = nullptr,
                              SyncController *outbox = nullptr);

    // The list shows this widget down to `bottom`: builds the cards down to a little below it.
    void showDownTo(int bottom);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    // A group's card and the orders it shows, root first.
    struct Card {
        QList<AdminOrder> orders;
        QWidget *widget = nullptr;
    };

    void scheduleUpdate();
    void showOrders();
    Card newCard(const OrderGroupRows &group);
    void reserveUnbuilt(const QList<QWidget *> &cards, qsizetype unbuilt);
    void placeCards(const QList<QWidget *> &cards);
    void showEmptyState(bool empty);
    void retire(QWidget *widget);
    QList<QWidget *> controlsInOrder() const;
    QWidget *firstOutside(QWidget *from, bool next) const;

    AdminOrderController *_board;
    OrderSyncStates *_syncStates;
    QWidget *_cardsBox;
    QVBoxLayout *_cards;
    QHash<QString, Card> _built; // by the group's root identifier
    qsizetype _builtGroups = 0;  // the first groups of the list, which have cards
    qsizetype _wanted;           // how many groups to build at least
    int _cardHeight = 0;
    QWidget *_unbuilt; // the height of the groups without cards
    QWidget *_empty = nullptr;
    QLabel *_count;
    bool _updatePending = false;
};
