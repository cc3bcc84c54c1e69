#pragma once
// The counter menu, where the cashier fills the bill: the dishes as cards beside the cart panel (desktop)
// or above the bill bar (mobile), with the "All" chip, the category drawer, search and the custom item
// dialog. Opened on top of the table picker for the chosen table; closing it in any way empties the bill,
// so the picker below starts afresh, unless a newer counter menu screen has taken the bill over. A menu
// shown without a table (its bill emptied meanwhile) goes back to the picker: no bill can be rung up there.

#include <QPointer>
#include <QWidget>

class CategoryDrawerOverlay;
class ResponsiveSwitch;
class ManualBillController;

class ManualBillingMenuDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit ManualBillingMenuDesktop(ManualBillController &controller, QWidget *parent = nullptr);
    CategoryDrawerOverlay *drawer() const { return _drawer; }

private:
    CategoryDrawerOverlay *_drawer;
};

class ManualBillingMenuMobile : public QWidget
{
    Q_OBJECT
public:
    explicit ManualBillingMenuMobile(ManualBillController &controller, QWidget *parent = nullptr);
    CategoryDrawerOverlay *drawer() const { return _drawer; }

private:
    CategoryDrawerOverlay *_drawer;
};

class ManualBillingMenuScreen : public QWidget
{
    Q_OBJECT
public:
    explicit ManualBillingMenuScreen(ManualBillController &controller, QWidget *parent = nullptr);
    ~ManualBillingMenuScreen() override;

    ResponsiveSwitch *layouts() const { return _layouts; }

private:
    void leaveIfTableless();

    QPointer<ManualBillController> _controller;
    quint64 _billClaim = 0;
    bool _leaving = false;
    ResponsiveSwitch *_layouts;
};
