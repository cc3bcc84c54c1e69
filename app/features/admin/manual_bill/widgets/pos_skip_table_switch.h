#pragma once
// The "Skip tables" switch of the counter: on, the counter opens the menu of the first table directly. Its
// tooltip names that table ("-" while none is known). Switching it on with a table known starts that
// table's bill and asks, through menuScreenRequested, for the counter menu screen; switching it off only
// stores the choice (the setSkipTableSelection command keeps it across restarts).

#include "features/admin/manual_bill/controller/counter_bill_commands.h"

#include <QPointer>
#include <QWidget>

class CounterBill;
class QCheckBox;

class PosSkipTableSwitch : public QWidget
{
    Q_OBJECT
public:
    PosSkipTableSwitch(CounterBill &bill, CounterBillCommands commands, QWidget *parent = nullptr);

    QCheckBox *toggle() const { return _switch; }

Q_SIGNALS:
    // The first table's bill has started: the placing screen opens the counter menu screen.
    void menuScreenRequested();

private:
    void follow();
    void changed(bool skip);

    QPointer<CounterBill> _bill;
    CounterBillCommands _commands;
    QCheckBox *_switch;
};
