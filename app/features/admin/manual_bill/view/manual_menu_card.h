#pragma once
// One dish of the counter menu: its picture with the food-type mark, its name, the variant chip and the add
// button. The card keeps nothing of its own: what it shows comes from the counter bill's cart and
// remembered variants, and it follows every change of them. A tap on the card (but on the stepper's minus
// and the variant chip) adds one of the dish in the variant the card shows.

#include "core/models/response_model/menu/common_menu_res.h"
#include "features/admin/manual_bill/controller/counter_bill_cart.h"
#include "features/admin/manual_bill/view/lifting_card.h"

#include <QPointer>
#include <QPushButton>
#include <optional>

class CounterBill;
class QLabel;

// What the card shows for a dish, read from the cart and the remembered variants.
struct MenuCardState {
    // The remembered variant, else that of the dish's first cart line, else its first variant.
    std::optional<MenuVariants> activeVariant;
    // The quantity of the line of the dish in the active variant (0 without one).
    int quantity = 0;

    static MenuCardState of(const MenuItem &item, const CounterBillCart::RememberedVariants &remembered,
                            const CounterBillCart::Lines &cart);
};

// The picture, or the default food picture, with the food-type mark at its bottom-left corner.
class MenuCardImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MenuCardImageWidget(const MenuItem &item, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *_picture;
    QWidget *_mark;
};

// One end of the stepper as a screen reader sees it: a button over the minus or the plus that takes no
// click itself, so a press reaches the stepper (the minus) or the card (the plus) as the pointer's does.
class MenuCardStep : public QWidget
{
    Q_OBJECT
public:
    explicit MenuCardStep(QWidget *parent);
};

// "Add" below one unit; the stepper (minus, quantity, plus) from one unit on. Only the minus has an
// action of its own; a press anywhere else goes to the card. A screen reader reads the stepper as the
// dish's quantity with a decrease and an increase button.
class MenuCardAddButton : public QWidget
{
    Q_OBJECT
public:
    MenuCardAddButton(const QString &dishName, std::function<void()> onMinus, QWidget *parent = nullptr);
    void setQuantity(int quantity);
    int quantity() const { return _quantity; }
    QRect minusArea() const;
    QRect plusArea() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _dishName;
    std::function<void()> _onMinus;
    MenuCardStep *_decrease;
    MenuCardStep *_increase;
    int _quantity = 0;
    bool _minusPressed = false;
};

// The active variant's price and label on a light brand-colour chip, with a drop-down arrow when the dish
// has more than one variant. The card decides what a press opens.
class MenuCardVariantSelector : public QPushButton
{
    Q_OBJECT
public:
    // With the drop-down arrow after the text for a dish of several variants.
    explicit MenuCardVariantSelector(bool withArrow, QWidget *parent = nullptr);
    void display(const std::optional<MenuVariants> &variant);
};

class ManualMenuCard : public LiftingCard
{
    Q_OBJECT
public:
    ManualMenuCard(MenuItem item, CounterBill &bill, int width, QWidget *parent = nullptr);

    const MenuItem &item() const { return _item; }
    MenuCardState state() const;
    MenuCardVariantSelector *variantChip() const { return _chip; }
    MenuCardAddButton *addButton() const { return _add; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void chooseVariant();

    MenuItem _item;
    QPointer<CounterBill> _bill;
    QLabel *_title;
    MenuCardVariantSelector *_chip = nullptr;
    MenuCardAddButton *_add;
};
