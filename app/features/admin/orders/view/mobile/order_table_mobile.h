#pragma once
// The board's orders as cards on narrow windows: one card per order group (a framed group card with the
// root order and its add-on sub-cards when the group has add-ons), rebuilt whenever the board's list
// changes, and a footer with the number of orders. A tap on a card opens the order.
//
// A change of the list often comes from inside a card's own control (a status picked in its dropdown shows
// at once), so the cards are rebuilt once control returns to the event loop, and the old ones are retired
// with deleteLater.

#include <QWidget>

class AdminOrderController;
class QVBoxLayout;

class OrderTableMobile : public QWidget
{
    Q_OBJECT
public:
    explicit OrderTableMobile(AdminOrderController *board, QWidget *parent = nullptr);

private:
    void scheduleRebuild();
    void rebuild();

    AdminOrderController *_board;
    QWidget *_cards = nullptr;
    QVBoxLayout *_layout;
    bool _rebuildPending = false;
};
