#pragma once
// The cart of the counter bill framed with the bill's money half.
//
// DesktopCartWidget: the panel at the right of the desktop counter menu ("Your Cart", the lines, then the
// bill summary and actions), or only the empty state while the cart is empty, so no bill can start from an
// empty cart. Its width follows the window unless a fixed one is given.
// CartScreen: the cart page the mobile bill bar opens; DesktopCartScreen (the panel centred, 500 wide) at
// 1024 logical pixels and wider, MobileCartScreen (the lines and the bill details in one scrolling page,
// "No Item Found" while empty, the bill bar at the bottom) below.

#include "features/admin/manual_bill/controller/counter_bill_commands.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class CounterBill;
class ManualBillController;
class QStackedLayout;

class DesktopCartWidget : public QWidget
{
    Q_OBJECT
public:
    DesktopCartWidget(CounterBill &bill, const CounterBillCommands &commands,
                      std::optional<int> fixedWidth = std::nullopt, QWidget *parent = nullptr);
    bool showsEmptyState() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void fitWidth();

    QPointer<CounterBill> _bill;
    std::optional<int> _fixedWidth;
    QStackedLayout *_stack;
    QPointer<QWidget> _watchedWindow;
};

class DesktopCartScreen : public QWidget
{
    Q_OBJECT
public:
    DesktopCartScreen(CounterBill &bill, const CounterBillCommands &commands, QWidget *parent = nullptr);
};

class MobileCartScreen : public QWidget
{
    Q_OBJECT
public:
    MobileCartScreen(CounterBill &bill, const CounterBillCommands &commands, QWidget *parent = nullptr);
    bool showsEmptyState() const;

private:
    QPointer<CounterBill> _bill;
    QStackedLayout *_stack;
};

class CartScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CartScreen(ManualBillController &controller, QWidget *parent = nullptr);
};

namespace CounterCart
{
// The mobile bill bar of the counter menu (`inCartScreen` false) or the cart screen (true); its "CART"
// opens the cart page on top of the counter menu.
QWidget *cartBar(CounterBill &bill, const CounterBillCommands &commands, bool inCartScreen);
} // namespace CounterCart
