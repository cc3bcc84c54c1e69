#pragma once
// The "Bill details" card of the mobile cart screen: the customer's mobile number and the discount (with
// its type), the extra charge, the loyalty panel, the amount lines under the "Taxes & Charges" heading and
// the total.

#include <QPointer>
#include <QWidget>

class ManualBillController;
class QLabel;

class MobileBillSummaryWidget : public QWidget
{
    Q_OBJECT
public:
    // `controller`: the registered ManualBillController when none is given.
    explicit MobileBillSummaryWidget(ManualBillController *controller = nullptr, QWidget *parent = nullptr);

private:
    void followTotal();

    QPointer<ManualBillController> _controller;
    QLabel *_total;
};
