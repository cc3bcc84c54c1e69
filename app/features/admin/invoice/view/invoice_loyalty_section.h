#pragma once
// The order's loyalty reward in the charges card: the rewards the customer may apply (locked once the order
// has an invoice or is completed), the applied reward with its remove button, and the customer's progress.

#include "features/admin/invoice/controller/invoice_form_commands.h"

#include <QWidget>

class InvoiceFormState;
class RebuildingHost;

class InvoiceLoyaltySection : public QWidget
{
    Q_OBJECT
public:
    InvoiceLoyaltySection(InvoiceFormState &form, InvoiceFormCommands commands, QWidget *parent = nullptr);

private:
    QWidget *build();
    QWidget *buildCard();

    InvoiceFormState &_form;
    InvoiceFormCommands _commands;
    RebuildingHost *_host;
};
