#pragma once
// The cart page the mobile bill bar opens: DesktopCartScreen (the desktop cart panel centred, 500 wide) at
// 1024 logical pixels and wider, MobileCartScreen (the lines and the bill details in one scrolling page,
// "No Item Found" while empty, the bill bar at the bottom) below.

#include "features/admin/manual_bill/controller/counter_bill_commands.h"

#include <QPointer>
#include <QWidget>

class CounterBill;
class ManualBillController;
class QStackedLayout;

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
