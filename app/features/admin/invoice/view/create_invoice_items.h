#pragma once
// The items card of the create-invoice screen: one row per invoice line (name, variant, quantity stepper,
// unit price, remove), redrawn whenever the form changes, and the button that adds a line from the menu or
// as a custom item.

#include <QWidget>

class InvoiceFormState;
class RebuildingHost;

class CreateInvoiceItems : public QWidget
{
    Q_OBJECT
public:
    explicit CreateInvoiceItems(InvoiceFormState &form, QWidget *parent = nullptr);

private:
    QWidget *_itemsHeader();
    QWidget *_itemsList();
    QWidget *_itemRow(qsizetype index);
    QWidget *_addItemButton();

    InvoiceFormState &_form;
    RebuildingHost *_list;
};
