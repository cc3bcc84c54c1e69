#pragma once
// The "Bill details" card of the mobile cart screen: the customer's mobile number and the discount (with
// its type), the extra charge, the loyalty panel, the amount lines under the "Taxes & Charges" heading and
// the total.

#include "features/admin/manual_bill/controller/counter_bill_commands.h"

#include <QPointer>
#include <QWidget>

class CounterBill;
class QLabel;

class MobileBillSummaryWidget : public QWidget
{
    Q_OBJECT
public:
    MobileBillSummaryWidget(CounterBill &bill, const CounterBillCommands &commands,
                            QWidget *parent = nullptr);

private:
    void followTotal();

    QPointer<CounterBill> _bill;
    QLabel *_total;
};
