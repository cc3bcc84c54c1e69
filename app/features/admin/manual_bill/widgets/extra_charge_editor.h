#pragma once
// The extra charge of the counter bill: the "Add Extra Charge" link while it is off, and while it is on the
// editor row of its label, its amount and the button that removes it (clearing the amount, keeping the
// label). Each shows itself only in its state of CounterBill::isExtraChargeEnabled.

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class CompactTextField;
class CounterBill;
class QToolButton;

class ExtraChargeEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ExtraChargeEditor(CounterBill &bill, QWidget *parent = nullptr);

    CompactTextField *nameField() const { return _name; }
    CompactTextField *amountField() const { return _amount; }
    QToolButton *removeButton() const { return _remove; }

private:
    QPointer<CounterBill> _bill;
    CompactTextField *_name;
    CompactTextField *_amount;
    QToolButton *_remove;
};

class AddExtraChargeLink : public QPushButton
{
    Q_OBJECT
public:
    explicit AddExtraChargeLink(CounterBill &bill, QWidget *parent = nullptr);

private:
    QPointer<CounterBill> _bill;
};
