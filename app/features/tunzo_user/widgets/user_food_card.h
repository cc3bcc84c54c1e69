#pragma once
// A dish of the customer menu (home and search): its picture, food-type mark, name and description, the
// first portion's price with its caption, the preparation time and the add control. A tap on the card of
// an available dish marks it as the visit's selected dish and opens its details sheet; the card of an
// unavailable dish is grey and does not react.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QWidget>

class UserFoodCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int pictureSide = 92;

    explicit UserFoodCard(MenuItem item, QWidget *parent = nullptr);

    const MenuItem &item() const { return _item; }
    bool isAvailable() const;
    // What a tap on the card does (the details sheet); nothing for an unavailable dish.
    void open();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *texts();
    QWidget *priceColumn();

    MenuItem _item;
};
