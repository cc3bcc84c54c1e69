#pragma once
// What the guest's payment page shows: the amount still to pay for the table, the payment status the
// backend reported last, whether the payment picture is being shared, and the texts read from the visit
// (the UPI identifier and link, the QR address, the payee, the table, the restaurant). UserPaymentController
// keeps it up to date; the page's parts read it and tell the page what the guest triggers through
// GuestPaymentActions.
//
// The amount and the bill preview read the same orders (payableOrders): pending, preparing and ready ones,
// and delivered ones not yet paid. An order's amount is its grand total, or the sum of its lines when that
// is 0.

#include "core/models/response_model/user_order/order_history_response.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <functional>

class GuestOrders;
class GuestVisit;

class GuestPayment : public QObject
{
    Q_OBJECT
public:
    static inline const QString initialStatus = QStringLiteral("initial");

    // Either source may be absent: then there is nothing of it to show.
    GuestPayment(GuestVisit *visit, GuestOrders *orders, QObject *parent = nullptr);

    QProperty<double> totalAmount{0.0};
    QProperty<QString> paymentStatus{initialStatus}; // mirrors "payment_verification_status"
    QProperty<bool> isSharing{false};

    // The visit's table information and payment settings; none without a visit.
    GuestVisit *visit() const { return _visit; }

    // The orders the guest still has to pay, in list order; the amount and the bill preview read them.
    QList<OrderHistory> payableOrders() const;
    static bool isPayable(const OrderHistory &order);
    // The grand total, or the sum of price × quantity of the lines when the grand total is 0 or absent.
    static double amountOf(const OrderHistory &order);

    // What the QR card and the link are made of (read anew each time).
    QString upiId() const;            // the visit's payment settings, else the table information's; trimmed
    QString qrImageUrl() const;       // the same two steps, as an address the page loads
    QString storedQrImageUrl() const; // the visit's own payment settings only, untrimmed (shared picture)
    QString payeeName() const;        // the restaurant's name trimmed, else "TUNZo"
    QString tableNumber() const;
    QString restaurantName() const; // as sent; empty when absent
    QString restaurantLogoUrl() const;
    // Whether the visit's payment settings offer anything to pay with (a UPI identifier or a QR image).
    bool offersOnlinePayment() const;
    // Empty when there is no UPI identifier, when the amount cannot be paid, or when some order could not
    // be read (amountProblem).
    QString upiLink() const;
    // What the amount shown must say with it: that it may be short when some order could not be read;
    // empty otherwise. The page and the shared picture show it beside the amount.
    QString amountCaveat() const;
    // Why the amount to pay cannot be paid online (some order could not be read; nothing to pay; negative or
    // above what one UPI payment carries), in the guest's words; empty when it can.
    QString amountProblem() const;

Q_SIGNALS:
    // The table information or the orders changed; the parts read them again.
    void sourcesChanged();

private:
    QPointer<GuestVisit> _visit;
    QPointer<GuestOrders> _orders;
};

// What the payment page's parts trigger: the page binds each to its controller.
struct GuestPaymentActions {
    std::function<void()> share;         // shares the payment picture
    std::function<void()> payWithUpiApp; // opens the UPI link in an installed UPI app
    std::function<void()> copyUpiId;
};
