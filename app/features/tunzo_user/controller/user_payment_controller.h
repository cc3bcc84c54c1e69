#pragma once
// The controller of the guest's payment page: it keeps the page's GuestPayment up to date (the amount still
// to pay for the table, the payment status the backend reported last, the table information it reads) and
// does what the page triggers: share the payment picture, open a UPI app, copy the UPI identifier.
// Registered by the payment page's route and removed with the page.
//
//   auto *payment = Get::find<UserPaymentController>();
//   payment->totalAmount.value();   // the orders still to pay (payableOrders), or the last order event's
//                                   // amount
//   payment->upiLink();             // "upi://pay?pa=…&pn=…&am=…&cu=INR&tn=…", every value percent-encoded

#include "features/tunzo_user/controller/guest_payment.h"
#include "platform/temporary_share.h"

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

    static inline const QString &initialStatus = GuestPayment::initialStatus;

    explicit UserPaymentController(QObject *parent = nullptr);
    explicit UserPaymentController(Options options, QObject *parent = nullptr);
    ~UserPaymentController() override;

private:
    // Declared before the forwards below, which refer to them.
    Options _options;
    QPointer<OrderHistoryController> _history;
    QPointer<UserOrderController> _visit;
    QPointer<UserSocketService> _socket;
    GuestPayment _payment;

public:
    // What the page's parts show.
    GuestPayment &guestPayment() { return _payment; }
    QProperty<double> &totalAmount = _payment.totalAmount;
    QProperty<QString> &paymentStatus = _payment.paymentStatus; // mirrors "payment_verification_status"
    QProperty<bool> &isSharing = _payment.isSharing;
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

    // The amount rules and the texts the parts show, from guestPayment().
    QList<OrderHistory> payableOrders() const { return _payment.payableOrders(); }
    static bool isPayable(const OrderHistory &order) { return GuestPayment::isPayable(order); }
    static double amountOf(const OrderHistory &order) { return GuestPayment::amountOf(order); }
    void calculateTotalAmount();

    QString upiId() const { return _payment.upiId(); }
    QString qrImageUrl() const { return _payment.qrImageUrl(); }
    QString storedQrImageUrl() const { return _payment.storedQrImageUrl(); }
    QString payeeName() const { return _payment.payeeName(); }
    QString tableNumber() const { return _payment.tableNumber(); }
    QString restaurantName() const { return _payment.restaurantName(); }
    QString restaurantLogoUrl() const { return _payment.restaurantLogoUrl(); }
    bool offersOnlinePayment() const { return _payment.offersOnlinePayment(); }
    QString upiLink() const { return _payment.upiLink(); }
    QString amountProblem() const { return _payment.amountProblem(); }

    OrderHistoryController *history() const;
    UserOrderController *visit() const;
    // The visit's table information and payment settings, for the page's parts; none without a visit.
    GuestVisit *guestVisit() const { return _payment.visit(); }

Q_SIGNALS:
    // The table information or the orders changed; the page's parts read them again.
    void sourcesChanged();

private:
    void applyReportedStatus(const QString &status);

    QPropertyNotifier _ordersWatch;
    QPropertyNotifier _unreadOrdersWatch; // an order that could not be read leaves the amount incomplete
    QPropertyNotifier _settingsWatch;
};
