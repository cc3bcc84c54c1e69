#pragma once
// One line of the counter cart: picture, name, "x2", the whole-rupee unit price, the variant chip when the
// line has a variant, and the quantity stepper. The chip picks another variant when the dish is among the
// dishes the menu shows and has several: a pop-up that adds one of the chosen variant on the desktop, the
// "Select Variant" sheet that only remembers it on mobile. Otherwise it only names the line's variant.

#include "core/models/response_model/menu/menu_cart_item.h"

#include <QPointer>
#include <QWidget>

class CounterBill;

class CartLineRow : public QWidget
{
    Q_OBJECT
public:
    CartLineRow(CartMenuItem line, CounterBill &bill, bool mobile, QWidget *parent = nullptr);

    const CartMenuItem &line() const { return _line; }

private:
    QWidget *variantChip();
    void chooseVariant(QWidget *anchor, const MenuItem &dish);

    CartMenuItem _line;
    QPointer<CounterBill> _bill;
    bool _mobile;
};
