#pragma once
// The summary block of the desktop counter bill: the loyalty panel, then sub-total, deductions, charge
// lines and the extra charge, and the "Taxes & Charges" heading with the link to the charges dialog.

#include "features/admin/manual_bill/controller/counter_bill_commands.h"

#include <QWidget>

class CounterBill;

class DesktopBillSummaryWidget : public QWidget
{
    Q_OBJECT
public:
    DesktopBillSummaryWidget(CounterBill &bill, const CounterBillCommands &commands,
                             QWidget *parent = nullptr);
};
