#pragma once
// The footer of the desktop counter bill: the discount (with its type) and the customer's mobile number,
// the extra charge, the total, and the three buttons that finish the bill: "Print", "Send to WA" (enabled
// only while the trimmed mobile text is longer than 9 characters) and "View Invoice". Each starts one
// submission through ManualBillController; the controller ignores a press while a bill is being submitted.

#include <QPointer>
#include <QWidget>

class ManualBillController;
class QLabel;
class QPushButton;

class DesktopBottomActionsWidget : public QWidget
{
    Q_OBJECT
public:
    // `controller`: the registered ManualBillController when none is given.
    explicit DesktopBottomActionsWidget(ManualBillController *controller = nullptr,
                                        QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitButtonTexts();
    void followTotal();
    void followMobile();

    QPointer<ManualBillController> _controller;
    QLabel *_total;
    QPushButton *_print;
    QPushButton *_whatsApp;
    QPushButton *_invoice;
};
