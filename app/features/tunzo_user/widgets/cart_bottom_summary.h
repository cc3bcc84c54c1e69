#pragma once
// The bill summary pinned under the guest's cart: "Item Total", a row per active charge, the table charge
// and the loyalty reward, then "To Pay" with the "Place Order" button. It follows the cart, the payment
// settings, the table information and the chosen reward.
//
// "Place Order" places the order under the stored name and mobile number; when either is missing it asks
// for them in the customer details dialog first (which reaches beyond the page through `reach`), then
// places the order under those.

#include "features/tunzo_user/widgets/guest_reach.h"

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <vector>

class QLabel;
class QVBoxLayout;
class GuestCart;

class CartBottomSummary : public QWidget
{
    Q_OBJECT
public:
    CartBottomSummary(GuestCart *cart, const GuestReach &reach, QWidget *parent = nullptr);

private:
    void rebuild();
    void addRow(const QString &label, double amount);

    QPointer<GuestCart> _cart;
    QVBoxLayout *_rows;
    QLabel *_toPay;
    std::vector<QPropertyNotifier> _notifiers;
};

// The green "Place Order" button of the summary.
class CartPlaceOrderButton : public QWidget
{
    Q_OBJECT
public:
    CartPlaceOrderButton(GuestCart *cart, GuestReach reach, QWidget *parent = nullptr);

    void onPressed();

private:
    void showUserDetailsDialog();

    QPointer<GuestCart> _cart;
    GuestReach _reach;
};
