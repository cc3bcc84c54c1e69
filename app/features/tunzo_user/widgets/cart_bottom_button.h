#pragma once
// The floating bar at the bottom of the customer home, search and full menu screens. It shows one button:
// the cart while it holds lines ("n Items Added", opens the cart), else the status of the first open order
// (opens the order progress, or for a delivered order asks whether to pay now), else "Need Assistance?"
// (asks for assistance). It follows the cart and the guest's orders, and keeps itself centred at the
// bottom of its parent, 80 % of the parent's width wide and 10 pixels above the edge.

#include "core/utils/order_status.h"

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <functional>
#include <optional>

class GuestCart;
class GuestOrders;

class CartBottomButton : public QWidget
{
    Q_OBJECT
public:
    enum class Shown { cart, orderStatus, assistance };

    struct Links {
        GuestCart *cart = nullptr;
        GuestOrders *orders = nullptr;
        std::function<void()> askForAssistance; // "Need Assistance?"
    };

    CartBottomButton(Links links, QWidget *parent);

    Shown shown() const { return _shown; }
    // The first line of the shown button.
    QString title() const;

    static QString itemsAddedText(int count);
    // The title of an order status; a delivered one counts the delivered orders ("2 Orders Delivered").
    static QString statusTitle(OrderStatus status, int deliveredOrders = 1);
    static QString statusMessage(OrderStatus status);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void place();
    QWidget *cartButton(int count);
    QWidget *orderStatusButton(OrderStatus status);
    QWidget *assistButton();

    QPointer<GuestCart> _cart;
    QPointer<GuestOrders> _orders;
    std::function<void()> _askForAssistance;
    QPropertyNotifier _ordersNotifier;
    QProperty<int> _deliveredOrders{0};
    QPropertyNotifier _deliveredNotifier;
    QWidget *_face = nullptr;
    Shown _shown = Shown::assistance;
};
