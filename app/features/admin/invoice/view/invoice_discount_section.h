#pragma once
// The discount row of the charges card: a small numeric field bound to the form's discount and a choice of
// rupees or per cent. Every change recomputes the totals.

#include <QWidget>

class InvoiceFormState;

class InvoiceDiscountSection : public QWidget
{
    Q_OBJECT
public:
    explicit InvoiceDiscountSection(InvoiceFormState &form, QWidget *parent = nullptr);
};
