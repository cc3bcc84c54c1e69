#pragma once
// The dialog over the charges dialog that adds a tax or charge to the bill at hand only: a label (required),
// a type (percentage or fixed amount) and a value (0 when empty).

#include <QPointer>
#include <QWidget>

class CompactTextField;
class CounterBill;
class QComboBox;

class AddChargeDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 460;

    explicit AddChargeDialog(CounterBill &bill, QWidget *parent = nullptr);

private:
    void add();

    QPointer<CounterBill> _bill;
    CompactTextField *_label;
    QComboBox *_type;
    CompactTextField *_value;
};

void showAddChargeDialog(CounterBill &bill);
