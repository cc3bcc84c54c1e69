#pragma once
// The dialog over the charges dialog that adds a tax or charge to the bill at hand only: a label (required),
// a type (percentage or fixed amount) and a value (0 when empty).

#include <QPointer>
#include <QWidget>

class CompactTextField;
class ManualBillController;
class QComboBox;

class AddChargeDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 460;

    explicit AddChargeDialog(ManualBillController *controller, QWidget *parent = nullptr);

private:
    void add();

    QPointer<ManualBillController> _controller;
    CompactTextField *_label;
    QComboBox *_type;
    CompactTextField *_value;
};

void showAddChargeDialog(ManualBillController *controller);
