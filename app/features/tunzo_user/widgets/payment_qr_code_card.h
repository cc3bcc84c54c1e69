#pragma once
// The payment page's QR card: the UPI link as a QR code (or, without a UPI identifier, the restaurant's
// stored QR image), the "Auto-fills ₹…" chip, the UPI identifier with "Copy" and the button that opens an
// installed UPI app; "Payment at Counter" when the restaurant has neither. Built again when the table
// information, the orders or the amount change.

#include "features/tunzo_user/controller/guest_payment.h"

#include <QFrame>
#include <QProperty>

class QVBoxLayout;
class GuestPayment;

class PaymentQrCodeCard : public QFrame
{
    Q_OBJECT
public:
    PaymentQrCodeCard(GuestPayment &payment, GuestPaymentActions actions, QWidget *parent = nullptr);

    // The link the shown QR code carries (empty when the card shows the stored image or nothing).
    QString shownLink() const { return _shownLink; }

private:
    void rebuild();
    QWidget *qrFrame(const QString &upiId, const QString &image);
    QWidget *upiRow(const QString &upiId);

    GuestPayment &_payment;
    GuestPaymentActions _actions;
    QVBoxLayout *_column;
    QString _shownLink;
    QPropertyNotifier _amountWatch;
};
