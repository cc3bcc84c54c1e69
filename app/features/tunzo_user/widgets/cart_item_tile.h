#pragma once
// One line of the guest's cart: the dish's picture, its name and unit price, the chosen portion, the
// quantity counter and the line total. The portion is a chip that opens the variant sheet when the dish
// has more than one portion on the menu; otherwise it is plain text.

#include "core/models/response_model/menu/menu_cart_item.h"

#include <QPointer>
#include <QWidget>

class GuestCart;
class GuestMenu;

class CartItemTile : public QWidget
{
    Q_OBJECT
public:
    // `lineIndex`: where the line stands in the cart; its counter acts on that line alone. `menu` tells
    // whether the dish has several portions.
    CartItemTile(GuestCart *cart, const GuestMenu *menu, CartMenuItem line, int lineIndex,
                 QWidget *parent = nullptr);

private:
    QWidget *variantChip(const MenuVariants &variant);
    bool dishHasSeveralVariants() const;

    QPointer<GuestCart> _cart;
    QPointer<const GuestMenu> _menu;
    CartMenuItem _line;
};
