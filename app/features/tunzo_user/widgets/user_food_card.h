#pragma once
// A dish of the customer menu (home and search): its picture, food-type mark, name and description, the
// first portion's price with its caption, the preparation time and the add control. A tap on the card of
// an available dish marks it as the menu's selected dish and opens its details sheet; the card of an
// unavailable dish is grey and does not react. The add control and the sheet edit the given cart.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QPointer>
#include <QWidget>

class GuestCart;
class GuestMenu;
class QVBoxLayout;

class UserFoodCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int pictureSide = 92;

    UserFoodCard(MenuItem item, GuestMenu *menu, GuestCart *cart, QWidget *parent = nullptr);

    const MenuItem &item() const { return _item; }
    bool isAvailable() const;
    // What a tap on the card does (the details sheet); nothing for an unavailable dish.
    void open();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QVBoxLayout *texts();
    QVBoxLayout *priceColumn();

    MenuItem _item;
    QPointer<GuestMenu> _menu;
    QPointer<GuestCart> _cart;
};
