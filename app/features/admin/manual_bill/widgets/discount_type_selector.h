#pragma once
// The discount type of the counter bill as a small drop-down of two signs: "₹" for an amount and "%" for
// a percentage; the chosen sign is in the brand colour, the other grey. It follows and sets
// CounterBill::discountType.

#include <QComboBox>
#include <QPointer>

class CounterBill;

class DiscountTypeSelector : public QComboBox
{
    Q_OBJECT
public:
    explicit DiscountTypeSelector(CounterBill &bill, QWidget *parent = nullptr);

    // As wide as the widest sign and a small drop-down arrow, so the field beside it keeps its room.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The chosen sign in the brand colour and the arrow after it, without the combo box's own padding.
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();
    int widestSign() const;

    QPointer<CounterBill> _bill;
};
