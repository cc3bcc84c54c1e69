#pragma once
// The summary block of the desktop counter bill: the loyalty panel, then sub-total, deductions, charge
// lines and the extra charge, and the "Taxes & Charges" heading with the link to the charges dialog.

#include <QWidget>

class ManualBillController;

class DesktopBillSummaryWidget : public QWidget
{
    Q_OBJECT
public:
    // `controller`: the registered ManualBillController when none is given.
    explicit DesktopBillSummaryWidget(ManualBillController *controller = nullptr, QWidget *parent = nullptr);
};
