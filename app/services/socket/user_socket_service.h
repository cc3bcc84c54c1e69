#pragma once
// The guest's live connection in customer mode, opened for the guest's mobile number and name. It turns the
// backend's events into the guest's screens; each event exists under several names, all handled alike:
//
//   "orderStatus", "order_status", "orderStatusUpdate"
//       keeps the status as lastOrderStatus, reloads the order history, then asks for the "Order Cancelled"
//       notice (orderCancelledNoticeRequested) or, once no order of the guest is still pending, preparing or
//       ready, the "Order Delivered! 😋" notice (orderDeliveredNoticeRequested). Each notice once per order
//       and status however often the event comes; none for an order the reloaded history does not hold.
//   "payment_status_updated", "paymentStatusUpdated", "payment_status"
//       stores the payment status ("payment_verification_status", kept until the guest has acted on a
//       verified or rejected outcome in the payment status dialog), tells the payment controller
//       (paymentStatusChanged), reloads the history, leaves the payment screen when verified, and asks for
//       the payment status dialog (paymentStatusNoticeRequested)
//   "invoiceGenerated", "invoice_generated"
//       the payment counts as verified (stored, invoiceGenerated), the history reloads, the payment screen
//       and an open dialog close, and the payment status dialog shows the invoice
//   "newNotification"      notificationsRefreshRequested() → the notification controller's refreshAll
//   "connectionRejected"   the connection flag goes off
//
// The connection comes back by itself after any loss, the server's own disconnect included, and every
// connection reloads the order history, so the guest's orders catch up with the events missed meanwhile.
// The guest-side controllers connect to these signals and install the order-history reload when they are
// registered. Reloads are coalesced: the events of one burst share one reload, and those that come while
// a reload runs share the next. Nothing is ever sent over the connection.

#include "core/models/json_value.h"
#include "core/models/response_model/user_order/socket_user_model.h"
#include "core/utils/order_status.h"
#include "services/socket/live_socket.h"

#include <QList>
#include <QProperty>
#include <QSet>
#include <functional>
#include <optional>
#include <qcorotask.h>

// What the "Order Cancelled" notice shows.
struct OrderCancelledNotice {
    std::optional<double> amount;
    QString message; // as sent, or "Your order has been cancelled"
    std::optional<QString> tableNumber;
};

// What the payment status dialog shows.
struct PaymentStatusNotice {
    QString message;
    QString status; // as sent ("verified", "Rejected", "pending"…)
    std::optional<QString> rejectionReason;
    std::optional<QString> invoiceId;
};

class UserSocketService : public LiveSocket
{
    Q_OBJECT

public:
    static constexpr auto paymentStatusKey = "payment_verification_status";
    static constexpr auto paymentScreenRoute = "UserPaymentScreen";
    static constexpr int noticePauseMs = 300;

    // Which order-history controller reloads: only a registered one, or one registered for the purpose.
    enum class HistoryReload { IfRegistered, RegisteringIfMissing };
    // One of the guest's orders as the reloaded history lists it.
    struct ListedOrder {
        QString id;
        QString orderNumber;
        OrderStatus status = OrderStatus::pending;
    };
    // What a reload found: the listed orders, and whether the backend answered this time (without an
    // answer the list is what the history still holds: it may be out of date, yet its orders are the
    // guest's).
    struct ReloadedHistory {
        QList<ListedOrder> orders;
        bool answered = false;
        // The orders the program's own answers named as the guest's (placed by it), listed or not.
        QSet<QString> ownOrderIds;
    };
    // Reloads the guest's order history (first page, for the restaurant of the table the guest sits at) and
    // returns what it lists. The customer ordering screens install it.
    using OrderHistoryReload = std::function<QCoro::Task<ReloadedHistory>(HistoryReload)>;

    explicit UserSocketService(QObject *parent = nullptr);

    static UserSocketService *instance();

    // Makes sure a connection for exactly these details is up: reuses a connected one, replaces one made for
    // other details, reconnects one that dropped. A blank name connects as "Customer"; a blank mobile
    // number does nothing.
    void ensureConnection(const QString &mobile, const QString &name);
    // Builds the connection for these details (it opens at once).
    void initialize(const QString &mobile, const QString &name);
    void connect();
    void disconnect();
    // The catch-all listener.
    QCoro::Task<void> handleEvent(QString event, Json data);

    void setOrderHistoryReload(OrderHistoryReload reload) { _orderHistoryReload = std::move(reload); }

    QString currentMobile() const { return _currentMobile; }
    QString currentName() const { return _currentName; }

    std::optional<SocketUserOrderStatus> lastOrderStatus() const { return _lastOrderStatus; }
    QBindable<std::optional<SocketUserOrderStatus>> bindableLastOrderStatus() { return &_lastOrderStatus; }

Q_SIGNALS:
    void lastOrderStatusChanged();
    // The payment controller: clear the busy flags; the status becomes the payment status.
    void paymentStatusChanged(const QString &status);
    // The payment controller: the payment status becomes "verified".
    void invoiceGenerated(const QString &invoiceId);
    void notificationsRefreshRequested();
    // The guest's notices (any dialog that was open has been closed for the cancelled one).
    void orderCancelledNoticeRequested(const OrderCancelledNotice &notice);
    void orderDeliveredNoticeRequested();
    void paymentStatusNoticeRequested(const PaymentStatusNotice &notice);
    // A coalesced history reload ended (its waiters resume).
    void historyReloadFinished();

private:
    QCoro::Task<void> onOrderStatus(Json data);
    QCoro::Task<void> onPaymentStatus(Json data);
    QCoro::Task<void> onInvoiceGenerated(Json data);
    QCoro::Task<ReloadedHistory> reloadOrderHistory(HistoryReload mode);
    void startReload();
    QCoro::Task<void> runReload(quint64 round, HistoryReload mode);
    // True the first time an order's notice of this status is asked for in this run.
    bool firstNotice(const SocketUserOrderStatus &status);
    void leavePaymentScreen();

    Q_OBJECT_BINDABLE_PROPERTY(UserSocketService, std::optional<SocketUserOrderStatus>, _lastOrderStatus,
                               &UserSocketService::lastOrderStatusChanged)
    QString _currentMobile;
    QString _currentName;
    OrderHistoryReload _orderHistoryReload;
    // Coalesced reloads: the round callers join until it starts, the last round that ended and its result.
    quint64 _openRound = 0; // 0: none open
    HistoryReload _openRoundMode = HistoryReload::IfRegistered;
    quint64 _lastRound = 0;
    quint64 _finishedRound = 0;
    bool _reloadRunning = false;
    ReloadedHistory _lastReload;
    ReloadedHistory _lastAnsweredReload; // the guest's orders as the backend last listed them
    QSet<QString> _noticedOrders;        // "status:order" of the notices asked for
};
