#pragma once
// The "Charges Summary" card: sub-total, the restaurant's active charges, the table charge, the discount,
// the loyalty reward, the grand total, the payment method and the two create actions.

#include "features/admin/invoice/controller/invoice_form_commands.h"

#include <QWidget>

class InvoiceFormState;
class QLabel;
class RebuildingHost;

class CreateInvoiceCharges : public QWidget
{
    Q_OBJECT
public:
    CreateInvoiceCharges(InvoiceFormState &form, const InvoiceFormCommands &commands,
                         QWidget *parent = nullptr);

private:
    QWidget *buildChargeRows();
    void refreshTotals();

    InvoiceFormState &_form;
    RebuildingHost *_rows;
    QLabel *_grandTotal;
};
