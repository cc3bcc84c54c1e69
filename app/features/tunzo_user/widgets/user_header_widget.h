#pragma once
// The customer header in the page frame's app bar: the brand name, the notification bell, the bills button
// and the cart button with the number of items in the given cart.

#include "features/tunzo_user/widgets/guest_reach.h"

#include <QPointer>
#include <QWidget>

class GuestCart;

class UserHeaderWidget : public QWidget
{
    Q_OBJECT
public:
    UserHeaderWidget(GuestCart *cart, GuestReach reach, QWidget *parent = nullptr);

    void openBills();
    void onNotificationTap();

private:
    GuestReach _reach;
};

// The cart button: brand-coloured, with a green badge of the summed quantities while above 0.
class CartIconWithBadge : public QWidget
{
    Q_OBJECT
public:
    explicit CartIconWithBadge(GuestCart *cart, QWidget *parent = nullptr);
    int itemCount() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    // Draws the badge and names the control anew for the cart's count.
    void follow();

    QPointer<GuestCart> _cart;
};
