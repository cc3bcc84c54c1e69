#pragma once
// "Add Custom Item": a free invoice line with a name, a variant, a price and a quantity, added to the form
// it is opened on.

#include <QWidget>

class InvoiceFormState;
class QLineEdit;

class CustomItemDialog : public QWidget
{
    Q_OBJECT
public:
    CustomItemDialog(InvoiceFormState &form, const QString &suggestedName, QWidget *parent = nullptr);

    static void open(InvoiceFormState &form, const QString &suggestedName);

private:
    void addItem();
    void close();

    InvoiceFormState &_form;
    QLineEdit *_name;
    QLineEdit *_variant;
    QLineEdit *_price;
    QLineEdit *_quantity;
};
