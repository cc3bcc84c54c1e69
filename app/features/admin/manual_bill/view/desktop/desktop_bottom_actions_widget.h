#pragma once
// The footer of the desktop counter bill: the discount (with its type) and the customer's mobile number,
// the extra charge, the total, and the three buttons that finish the bill: "Print", "Send to WA" (enabled
// only while the trimmed mobile text is longer than 9 characters) and "View Invoice". Each starts one
// submission through the submit command; a press while a bill is being submitted is ignored there.

#include "features/admin/manual_bill/controller/counter_bill_commands.h"

#include <QPointer>
#include <QWidget>

class CounterBill;
class QLabel;
class QPushButton;

class DesktopBottomActionsWidget : public QWidget
{
    Q_OBJECT
public:
    DesktopBottomActionsWidget(CounterBill &bill, CounterBillCommands commands, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitButtonTexts();
    void followTotal();
    void followMobile();

    QPointer<CounterBill> _bill;
    CounterBillCommands _commands;
    QLabel *_total;
    QPushButton *_print;
    QPushButton *_whatsApp;
    QPushButton *_invoice;
};
