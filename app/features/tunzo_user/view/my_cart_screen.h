#pragma once
// The guest's cart: one card with the cart lines, "Add More Items", the note for the restaurant and the
// loyalty rewards the order may use (or the empty basket), and the bill summary with "Place Order" pinned
// below. Everything it shows lives in the visit, so the cart survives leaving and coming back.

#include <QProperty>
#include <QWidget>

class QStackedLayout;
class QVBoxLayout;
class GuestCart;
class UserOrderController;
struct GuestReach;

class MyCartScreen : public QWidget
{
    Q_OBJECT
public:
    // The visit's cart.
    MyCartScreen(UserOrderController &visit, const GuestReach &reach, QWidget *parent = nullptr);

private:
    QWidget *buildBody();
    void rebuildLines();

    UserOrderController &_visit;
    GuestCart &_cart;
    QStackedLayout *_body = nullptr;
    QWidget *_card = nullptr;
    QWidget *_empty = nullptr;
    QVBoxLayout *_lines = nullptr;
    QPropertyNotifier _menuNotifier;
};
