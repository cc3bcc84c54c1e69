#pragma once
// The guest's ordering controller, registered by the customer home page's binding.

#include "core/models/response_model/menu/menu_cart_item.h"

#include <QList>
#include <QObject>
#include <QString>

class UserOrderController : public QObject
{
    Q_OBJECT
public:
    explicit UserOrderController(QObject *parent = nullptr);

    // The guest's cart lines; the header's cart badge sums their quantities.
    const QList<CartMenuItem> &cartItems() const { return _cartItems; }
    void setCartItems(QList<CartMenuItem> items)
    {
        _cartItems = std::move(items);
        Q_EMIT cartItemsChanged();
    }

    // The guest's name and WhatsApp number on the order form; the customer details dialog overwrites them
    // after a successful submission.
    QString customerNameField;
    QString customerMobileField;

Q_SIGNALS:
    void cartItemsChanged();

private:
    QList<CartMenuItem> _cartItems;
};
