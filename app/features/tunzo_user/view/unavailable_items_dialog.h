#pragma once
// The dialog over the cart that lists the dishes the backend refused as no longer available. Each row's
// delete icon takes that dish out of the cart (the dialog closes with its last row); "Remove All
// Unavailable" takes every listed dish out and tells the guest to review the cart; "Cancel" keeps the cart.
// A tap beside the dialog does not close it.
//
//   UnavailableItemsDialog::open(&cart, refusedLines);

#include "core/models/response_model/menu/menu_cart_item.h"

#include <QFrame>
#include <QPointer>
#include <QProperty>

class QVBoxLayout;
class GuestCart;

class UnavailableItemsDialog : public QFrame
{
    Q_OBJECT
public:
    static constexpr auto dialogName = "unavailableItemsDialog";
    static inline const QString removedMessage =
        QStringLiteral("Unavailable items removed. Please review your cart.");

    UnavailableItemsDialog(GuestCart *cart, QList<CartMenuItem> lines, QWidget *parent = nullptr);

    static void open(GuestCart *cart, QList<CartMenuItem> lines);

    // The dishes still listed.
    QProperty<QList<CartMenuItem>> lines;

private:
    void buildRows();
    void removeOne(const CartMenuItem &line);
    void removeAll();
    void dismiss();

    QPointer<GuestCart> _cart;
    QVBoxLayout *_rows = nullptr;
    QPropertyNotifier _linesNotifier;
};
