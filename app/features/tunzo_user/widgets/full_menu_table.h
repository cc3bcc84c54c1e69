#pragma once
// The parts of the guest's full menu table. Every row has four columns in the width ratio 4 : 3 : 2 : 3
// (name, variant, price, action), each cell ruled on its right except the last.
//
//   FullMenuTableHeader    "Item Name", "Variant", "Price", "Action" on light grey
//   FullMenuCategoryHeader the category's name in bold on one of four pastel colours
//   FullMenuItemRow        one dish: its name, its first portion (a chip opening the variant sheet when it
//                          has several), the first portion's price and the add control

#include "core/models/response_model/menu/common_menu_res.h"

#include <QColor>
#include <QFrame>
#include <QList>

class GuestCart;

class FullMenuCell : public QFrame
{
    Q_OBJECT
public:
    FullMenuCell(QWidget *content, int flex, Qt::Alignment alignment, bool isLast, QWidget *parent = nullptr);
    int flex() const { return _flex; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int _flex;
    bool _isLast;
};

class FullMenuTableHeader : public QWidget
{
    Q_OBJECT
public:
    explicit FullMenuTableHeader(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

class FullMenuCategoryHeader : public QWidget
{
    Q_OBJECT
public:
    FullMenuCategoryHeader(const QString &name, const QColor &colour, QWidget *parent = nullptr);
    // The band colour of the category at `position` in the menu.
    static QColor colourAt(int position);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor _colour;
};

class FullMenuItemRow : public QWidget
{
    Q_OBJECT
public:
    FullMenuItemRow(const MenuItem &dish, GuestCart *cart, QWidget *parent = nullptr);

    // The first portion's text: "Label / Quantity", whichever is there, else "-".
    static QString variantText(const MenuItem &dish);
    // "₹ 120.0" from the first portion; "-" without one.
    static QString priceText(const MenuItem &dish);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QWidget *variantCell(GuestCart *cart);

    MenuItem _dish;
    bool _available;
};

// Adds the four cells to `row`'s horizontal layout with their width ratio.
void addFullMenuCells(QWidget *row, const QList<QWidget *> &contents);
