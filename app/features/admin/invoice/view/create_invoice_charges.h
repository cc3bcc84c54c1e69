#pragma once
// The "Charges Summary" card: sub-total, the restaurant's active charges, the table charge, the discount,
// the loyalty reward, the grand total, the payment method and the two create actions.

#include <QWidget>

class AdminInvoiceController;
class QLabel;
class RebuildingHost;

class CreateInvoiceCharges : public QWidget
{
    Q_OBJECT
public:
    explicit CreateInvoiceCharges(QWidget *parent = nullptr);

private:
    QWidget *buildChargeRows();
    void refreshTotals();

    AdminInvoiceController *_controller;
    RebuildingHost *_rows;
    QLabel *_grandTotal;
};
