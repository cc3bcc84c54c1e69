#pragma once
// The controller of the guest's payment page: the amount still to pay for the table, the UPI link and QR
// that carry it, the payment status the backend reported last, and the share of the payment picture.
// Registered by the payment page's route and removed with the page.
//
//   auto *payment = Get::find<UserPaymentController>();
//   payment->totalAmount.value();   // the orders still to pay (payableOrders), or the last order event's
//   amount payment->upiLink();             // "upi://pay?pa=…&pn=…&am=…&cu=INR&tn=…", every value
//   percent-encoded
//
// The amount and the bill preview read the same orders (payableOrders): pending, preparing and ready ones,
// and delivered ones not yet paid. An order's amount is its grand total, or the sum of its lines when that
// is 0.

#include "core/models/response_model/user_order/order_history_response.h"
#include "platform/temporary_share.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <qcorotask.h>

class GuestVisit;
class OrderHistoryController;
class UserOrderController;
class UserSocketService;
class QWidget;

class UserPaymentController : public QObject
{
    Q_OBJECT
public:
    struct Options {
        OrderHistoryController *history = nullptr; // the registered one when none
        UserOrderController *visit = nullptr;      // the registered one when none
        UserSocketService *socket = nullptr;       // the registered one when none (may be absent)
        TemporaryShare::SharePath sharePath;       // the save dialog when none
    };

    static inline const QString initialStatus = QStringLiteral("initial");

    explicit UserPaymentController(QObject *parent = nullptr);
    explicit UserPaymentController(Options options, QObject *parent = nullptr);
    ~UserPaymentController() override;

    QProperty<double> totalAmount{0.0};
    QProperty<QString> paymentStatus{initialStatus}; // mirrors "payment_verification_status"
    QProperty<bool> isSharing{false};
    // The off-screen picture that shareQr captures (the page's ShareableQrWidget).
    QPointer<QWidget> shareImageKey;

    // Restores the stored status and follows the order list (onInit), then runs the total rule once.
    void onInit();
    void onReady();

    // Forgets the stored status: "payment_verification_status" is removed and the status is "initial".
    void clearPaymentStatus();
    // The guest pays again after a rejection: the open payment page's controller, when one is registered,
    // forgets its status and stops sharing.
    static void resetOpenPayment();
    // Captures shareImageKey and hands the picture on; the snackbar tells a failure. isSharing while it runs.
    QCoro::Task<void> shareQr();
    // Opens the UPI link in an installed UPI app; when none can, copies the UPI identifier.
    QCoro::Task<void> payWithUpiApp();
    void copyUpiId();

    // The orders the guest still has to pay, in list order; the amount and the bill preview read them.
    QList<OrderHistory> payableOrders() const;
    static bool isPayable(const OrderHistory &order);
    // The grand total, or the sum of price × quantity of the lines when the grand total is 0 or absent.
    static double amountOf(const OrderHistory &order);
    void calculateTotalAmount();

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
    // Empty when there is no UPI identifier, or when the amount cannot be paid (amountProblem).
    QString upiLink() const;
    // Why the amount to pay cannot be paid online (nothing to pay; negative or above what one UPI payment
    // carries), in the guest's words; empty when it can.
    QString amountProblem() const;

    OrderHistoryController *history() const;
    UserOrderController *visit() const;
    // The visit's table information and payment settings, for the page's parts; none without a visit.
    GuestVisit *guestVisit() const;

Q_SIGNALS:
    // The table information or the orders changed; the page's parts read them again.
    void sourcesChanged();

private:
    void applyReportedStatus(const QString &status);

    Options _options;
    QPointer<OrderHistoryController> _history;
    QPointer<UserOrderController> _visit;
    QPointer<UserSocketService> _socket;
    QPropertyNotifier _ordersWatch;
    QPropertyNotifier _settingsWatch;
};
