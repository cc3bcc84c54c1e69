#pragma once
// The one add control of the customer menu (the food card, the details sheet, the full menu table): a green
// "Add" button while the dish is not in the cart, the quantity counter of its cart line once it is, and a
// grey "Out of Stock" box for a dish the restaurant marked unavailable. It keeps no state of its own: it
// follows the visit's cart, so every control of one dish shows the same.
//
//   new AddItemButtonWidget(dish, &cart, {.width = 75, .height = 30});
//
// "Add" runs GuestCart::onAddPressed (a dish of one portion joins the cart at once, one of several
// opens the variant sheet); the counter's plus and minus set the quantity, and minus at 1 removes the line.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <optional>

class QHBoxLayout;
class GuestCart;

class AddItemButtonWidget : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        std::optional<int> width;  // 88 for the button, 96 for the counter when none
        std::optional<int> height; // 32 for the button, 36 for the counter when none
        std::optional<QFont> textFont;
    };
    static constexpr int defaultWidth = 88;
    static constexpr int defaultHeight = 32;

    // Without a cart the control shows "Add" and does nothing.
    AddItemButtonWidget(MenuItem item, GuestCart *cart, Options options = {}, QWidget *parent = nullptr);

    const MenuItem &item() const { return _item; }

private:
    void rebuild();
    QWidget *outOfStockBox();
    QWidget *addButton();
    QWidget *counter(int quantity);

    QPointer<GuestCart> _cart;
    MenuItem _item;
    Options _options;
    QHBoxLayout *_row;
    QWidget *_face = nullptr;
};
