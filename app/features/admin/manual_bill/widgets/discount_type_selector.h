#pragma once
// The discount type of the counter bill as a small drop-down of two signs: "₹" for an amount and "%" for
// a percentage; the chosen sign is in the brand colour, the other grey. It follows and sets
// ManualBillController::discountType.

#include <QComboBox>
#include <QPointer>

class ManualBillController;

class DiscountTypeSelector : public QComboBox
{
    Q_OBJECT
public:
    explicit DiscountTypeSelector(ManualBillController *controller, QWidget *parent = nullptr);

private:
    void follow();

    QPointer<ManualBillController> _controller;
};
