#pragma once
// The bill preview on the payment page (read-only): the restaurant, the table, the date and the order
// numbers, one row per dish, the subtotal, each charge and the grand total, from BillPreview. It takes no
// space when there is nothing to pay for, and is built again when the orders, the table information or the
// amount change.

#include "features/tunzo_user/controller/bill_preview.h"

#include <QFrame>
#include <QProperty>

class QGridLayout;
class QVBoxLayout;
class GuestPayment;

class PaymentInvoicePreviewCard : public QFrame
{
    Q_OBJECT
public:
    PaymentInvoicePreviewCard(GuestPayment &payment, QWidget *parent = nullptr);

    const BillPreview &preview() const { return _preview; }

private:
    void rebuild();
    QWidget *header();
    QWidget *restaurantBlock();
    QWidget *tableBox();
    QWidget *itemTable();
    QWidget *totals();
    QWidget *footer();

    GuestPayment &_payment;
    QVBoxLayout *_column;
    BillPreview _preview;
    QPropertyNotifier _amountWatch;
};
