#pragma once
// The order's loyalty reward in the charges card: the rewards the customer may apply (locked once the order
// has an invoice or is completed), the applied reward with its remove button, and the customer's progress.

#include <QWidget>

class AdminInvoiceController;
class RebuildingHost;

class InvoiceLoyaltySection : public QWidget
{
    Q_OBJECT
public:
    explicit InvoiceLoyaltySection(QWidget *parent = nullptr);

private:
    QWidget *build();
    QWidget *buildCard();

    AdminInvoiceController *_controller;
    RebuildingHost *_host;
};
