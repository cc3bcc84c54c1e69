#pragma once
// The smaller pieces of the guest's cart card: "Add More Items" (back to the menu), the empty basket with
// "Add Some Items", and the note for the restaurant with its sheet.

#include <QPointer>
#include <QProperty>
#include <QPushButton>
#include <QWidget>

class GuestCart;
class QVBoxLayout;

// A plus icon and "Add More Items"; a tap goes back one page, to the menu.
class CartAddMoreRow : public QPushButton
{
    Q_OBJECT
public:
    explicit CartAddMoreRow(QWidget *parent = nullptr);
};

// "Your Basket Empty" and a text button "Add Some Items" that goes back one page.
class CartEmptyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CartEmptyWidget(QWidget *parent = nullptr);
};

// The note for the restaurant: the note itself when there is one, else "Add Note"; either opens the sheet
// that edits the cart's special instructions. Follows the cart's changes.
class CartInstructionsButton : public QWidget
{
    Q_OBJECT
public:
    explicit CartInstructionsButton(GuestCart *cart, QWidget *parent = nullptr);

    // The sheet: "Add Instructions", the text, "Clear" (empties the note) and "Save" (keeps what was typed).
    void showBottomSheet();

private:
    void rebuild();

    QPointer<GuestCart> _cart;
    QVBoxLayout *_column;
    QPropertyNotifier _cartChangedNotifier;
};
