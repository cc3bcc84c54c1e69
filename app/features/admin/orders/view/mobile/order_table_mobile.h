#pragma once
// The board's orders as cards on narrow windows: one card per order group (a framed group card with the
// root order and its add-on sub-cards when the group has add-ons), rebuilt whenever the board's list
// changes, and a footer with the number of orders. A tap on a card opens the order.

#include <QWidget>

class AdminOrderController;
class QVBoxLayout;

class OrderTableMobile : public QWidget
{
    Q_OBJECT
public:
    explicit OrderTableMobile(AdminOrderController *board, QWidget *parent = nullptr);

private:
    void rebuild();

    AdminOrderController *_board;
    QWidget *_cards = nullptr;
    QVBoxLayout *_layout;
};
