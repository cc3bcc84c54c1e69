#pragma once
// The bill bar at the bottom of the mobile counter menu and the mobile cart screen; it takes no space while
// the cart is empty. Under the menu it shows the number of cart lines, the total, the customer's mobile
// number and a "CART" button; everywhere it has "BILL" and "BILL & WA". "BILL & WA" looks active only
// while the mobile number has exactly ten digits; pressed without them it asks for them instead of billing.
// `inCartScreen` is handed to the submit command, which then closes the cart screen after a bill on a
// narrow window.

#include "features/admin/manual_bill/controller/counter_bill_commands.h"

#include <QPointer>
#include <QWidget>

class CartBarActionButton;
class CounterBill;
class QLabel;

class MobileViewCartBar : public QWidget
{
    Q_OBJECT
public:
    MobileViewCartBar(bool inCartScreen, CounterBill &bill, CounterBillCommands commands,
                      QWidget *parent = nullptr);

    CartBarActionButton *billAndWhatsAppButton() const { return _billAndWhatsApp; }

Q_SIGNALS:
    // "CART" was pressed: the placing screen opens the cart screen.
    void cartScreenRequested();

private:
    void followCart();
    void followMobile();
    bool hasTenDigits() const;

    QPointer<CounterBill> _bill;
    CounterBillCommands _commands;
    bool _inCartScreen;
    QLabel *_count = nullptr;
    QLabel *_total = nullptr;
    CartBarActionButton *_billAndWhatsApp;
};
