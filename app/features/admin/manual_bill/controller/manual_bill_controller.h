#pragma once
// The counter bill's controller; registered by an admin sign-in and removed at sign-out.

#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/payment/payment_settings.h"

#include <QList>
#include <QObject>
#include <qcorotask.h>

class ManualBillController : public QObject
{
    Q_OBJECT
public:
    explicit ManualBillController(QObject *parent = nullptr);

    const QList<CartMenuItem> &cartItems() const { return _cartItems; }
    void setCartItems(QList<CartMenuItem> items)
    {
        _cartItems = std::move(items);
        Q_EMIT cartItemsChanged();
    }
    const QList<payment_settings::Charge> &charges() const { return _charges; }

    // With an empty cart the bill takes the charges of the signed-in payment settings; a bill in progress
    // keeps its own.
    void applySavedCharges();
    // Starts a new bill: empties the cart (and signals it), then restores the restaurant's default charges.
    void clearCartAndSelection();
    // Takes the charges of the signed-in payment settings, whatever the cart holds; keeps its own without
    // them.
    void resetChargesToDefault();

    // The billing menu: the cached complete menu and whether it is fresh.
    const QList<MenuItem> &menuItems() const { return _menuItems; }
    bool isMenuFresh() const { return _isMenuFresh; }
    QCoro::Task<void> reloadMenuFromCache();
    // Takes the restaurant's payment settings as the sign-in controller holds them.
    QCoro::Task<void> fetchPaymentSettings();

Q_SIGNALS:
    void cartItemsChanged();

private:
    QList<CartMenuItem> _cartItems;
    QList<payment_settings::Charge> _charges;
    QList<MenuItem> _menuItems;
    bool _isMenuFresh = false;
};
