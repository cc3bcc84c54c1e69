#pragma once
// The extra charge of the counter bill: the "Add Extra Charge" link while it is off, and while it is on the
// editor row of its label, its amount and the button that removes it (clearing the amount, keeping the
// label). Each shows itself only in its state of ManualBillController::isExtraChargeEnabled.

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class CompactTextField;
class ManualBillController;
class QToolButton;

class ExtraChargeEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ExtraChargeEditor(ManualBillController *controller, QWidget *parent = nullptr);

    CompactTextField *nameField() const { return _name; }
    CompactTextField *amountField() const { return _amount; }
    QToolButton *removeButton() const { return _remove; }

private:
    QPointer<ManualBillController> _controller;
    CompactTextField *_name;
    CompactTextField *_amount;
    QToolButton *_remove;
};

class AddExtraChargeLink : public QPushButton
{
    Q_OBJECT
public:
    explicit AddExtraChargeLink(ManualBillController *controller, QWidget *parent = nullptr);

private:
    QPointer<ManualBillController> _controller;
};
