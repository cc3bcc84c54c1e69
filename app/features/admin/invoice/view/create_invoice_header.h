#pragma once
// The "Order & Customer Details" card of the create-invoice screen: order number, customer name and
// mobile, table number and the invoice id, redrawn whenever the form changes.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QWidget>

class InvoiceFormState;
class RebuildingHost;

class CreateInvoiceHeader : public QWidget
{
    Q_OBJECT
public:
    explicit CreateInvoiceHeader(InvoiceFormState &form, QWidget *parent = nullptr);

    // "#" and the order number (kept as it is when it already starts with "#"), else "#" and the first six
    // characters of the order's id, else "N/A".
    static QString orderNumberText(const AdminOrder *order);
    // "INV-" (translated) and the first six characters of the order's id in upper case, else "N/A".
    static QString invoiceIdText(const AdminOrder *order);

private:
    QWidget *buildValues();

    InvoiceFormState &_form;
    RebuildingHost *_values;
};
