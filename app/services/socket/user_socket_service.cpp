/*
 * Keeps one guest's socket open and turns the server's events into storage writes, signals and
 * navigation. ensureConnection() creates or reuses the client for a mobile and name; each event
 * then goes through handleEvent() to its handler. The order and payment handlers await
 * reloadOrderHistory(), which gathers concurrent requests into numbered rounds, run one at a time
 * by startReload() and runReload(), before they ask for a notice. As the service may be destroyed
 * during a wait, the coroutines test a QPointer before touching members again.
 */
#include "services/socket/user_socket_service.h"

#include "core/models/response_model/payments/socket_payment_model.h"
#include "core/utils/api_base_url.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigation.h"
#include "platform/translator.h"
#include "services/socket/log_masking.h"
#include "services/socket/socket_io_client.h"
#include "services/storage_service/storage_service.h"

#include <QTimer>
#include <QUrl>
#include <qcorosignal.h>
#include <qcorotimer.h>

namespace
{

const QString kDefaultGuestName = QStringLiteral("Customer");

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

std::optional<QString> textField(const Json &data, const char *key)
{
    if (!data.is_object())
        return std::nullopt;
    const auto it = data.find(key);
    if (it == data.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// The reloaded history holds the order the event is about (by its id, else by its number), or the program
// placed it.
bool listsOrderOf(const UserSocketService::ReloadedHistory &history, const SocketUserOrderStatus &status)
{
    const QString id = status.orderId.value_or(QString());
    const QString number = status.orderNumber.value_or(QString());
    if (!id.isEmpty() && history.ownOrderIds.contains(id))
        return true;
    // Empty values are excluded, or an event without a number would match a listed order without
    // one.
    return std::any_of(history.orders.begin(), history.orders.end(), [&](const auto &order) {
        return (!id.isEmpty() && order.id == id) || (!number.isEmpty() && order.orderNumber == number);
    });
}

bool isOneOf(const QString &event, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char *name) { return event == QLatin1String(name); });
}

} // namespace

UserSocketService::UserSocketService(QObject *parent) : LiveSocket(parent) {}

UserSocketService *UserSocketService::instance()
{
    return Get::find<UserSocketService>();
}

// Four outcomes: same details and connected, nothing to do; changed details, the old client is
// closed and a new one made; same details but not connected, the existing client is opened; no
// client yet, one is made. Both values are trimmed first, so stray spaces do not count as a
// change.
void UserSocketService::ensureConnection(const QString &mobileGiven, const QString &nameGiven)
{
    const QString mobile = mobileGiven.trimmed();
    const QString name = nameGiven.trimmed().isEmpty() ? kDefaultGuestName : nameGiven.trimmed();
    if (mobile.isEmpty()) {
        devLog(QStringLiteral("⚠️ Cannot connect user socket: mobile is empty"));
        return;
    }
    const bool sameDetails = mobile == _currentMobile && name == _currentName;
    if (_isSocketInitialized && sameDetails && _isSocketConnected) {
        devLog(QStringLiteral("Socket already connected with same credentials, reusing connection"));
        return;
    }
    if (_isSocketInitialized && !sameDetails) {
        devLog(QStringLiteral("Credentials changed, reconnecting with new credentials"));
        disconnect();
        disposeSocket();
        _isSocketInitialized = false;
    }
    if (_isSocketInitialized) {
        devLog(QStringLiteral("Socket initialized but disconnected, connecting..."));
        connect();
        return;
    }
    initialize(mobile, name);
    connect();
}

void UserSocketService::initialize(const QString &mobile, const QString &name)
{
    _currentMobile = mobile;
    _currentName = name;
    disposeSocket();

    const QString baseUrl = apiBaseUrl();
    const QUrl address(baseUrl + QStringLiteral("/?mobile=") + encoded(mobile) + QStringLiteral("&name=") +
                       encoded(name));
    devLog(QStringLiteral("user socket url: ") + baseUrl + QStringLiteral("/?mobile=") +
           LogMasking::mobile(mobile) + QStringLiteral("&name=") + LogMasking::name(name));

    SocketIoOptions options;
    // These keys are in the address too; SocketIoClient lets the options replace the address's
    // pairs, so its query holds each once.
    options.query = {{QStringLiteral("mobile"), mobile}, {QStringLiteral("name"), name}};
    // Whatever ended it, the connection comes back; each connection reloads the history (below), so the
    // orders catch up with the events missed meanwhile.
    options.reconnectAfterServerDisconnect = true;
    // `autoConnect` is left on, so opening starts inside this constructor, and the connect() that
    // follows in ensureConnection() leaves an attempt under way alone.
    auto *socket = new SocketIoClient(address, options, this);
    adopt(socket, {.connectError = QStringLiteral("user socket connect error: "),
                   .connected = QStringLiteral("user connected to socket "),
                   .disconnected = QStringLiteral("user disconnected from socket")});
    // Qualified because the class's own connect() hides QObject's. Each connection, the first
    // included, asks for a reload.
    QObject::connect(socket, &SocketIoClient::connected, this,
                     [this] { reloadOrderHistory(HistoryReload::IfRegistered); });
    QObject::connect(socket, &SocketIoClient::eventReceived, this,
                     [this](const QString &event, const Json &data) { handleEvent(event, data); });

    _isSocketInitialized = true;
    Q_EMIT socketChanged(socket);
}

void UserSocketService::connect()
{
    if (!_isSocketInitialized || !_socket)
        return;
    try {
        _socket->open();
    } catch (const std::exception &error) {
        devLog(QStringLiteral("Error connecting user socket: ") + QString::fromUtf8(error.what()));
    }
}

// The client is kept and `_isSocketInitialized` stays set, so ensureConnection() with the same
// details reopens it.
void UserSocketService::disconnect()
{
    if (_socket)
        _socket->close();
}

// Takes copies because the coroutine may continue after the signal's references have gone.
QCoro::Task<void> UserSocketService::handleEvent(QString event, Json data)
{
    devLog(QStringLiteral("user socket event: ") + event + QStringLiteral(", data: ") +
           LogMasking::dump(data) + QStringLiteral(", type: ") + QString::fromLatin1(data.type_name()));
    if (isOneOf(event, {"orderStatus", "order_status", "orderStatusUpdate"})) {
        co_await onOrderStatus(std::move(data));
    } else if (isOneOf(event, {"payment_status_updated", "paymentStatusUpdated", "payment_status"})) {
        co_await onPaymentStatus(std::move(data));
    } else if (isOneOf(event, {"invoiceGenerated", "invoice_generated"})) {
        co_await onInvoiceGenerated(std::move(data));
    } else if (event == QLatin1String("newNotification")) {
        Q_EMIT notificationsRefreshRequested();
    } else if (event == QLatin1String("connectionRejected")) {
        _isSocketConnected = false;
        devLog(QStringLiteral("user socket connection rejected: ") + LogMasking::dump(data));
    }
}

QCoro::Task<void> UserSocketService::onOrderStatus(Json data)
{
    SocketUserOrderStatus status;
    try {
        if (!data.is_object())
            throw std::invalid_argument("the order status data is not a JSON object");
        status = SocketUserOrderStatus::fromJson(data);
    } catch (const std::exception &error) {
        devLog(QStringLiteral("❌ Error handling order status event: ") + QString::fromUtf8(error.what()));
        co_return;
    }
    _lastOrderStatus = status;
    devLog(QStringLiteral("Order status update: ") + OrderStatusX::name(status.status));

    QPointer<UserSocketService> self(this);
    const ReloadedHistory history = co_await reloadOrderHistory(HistoryReload::RegisteringIfMissing);
    if (!self)
        co_return;
    if (status.status != OrderStatus::cancelled && status.status != OrderStatus::delivered)
        co_return;
    // The backend's answer lists the guest's orders: an event about another order is not the guest's. When
    // this reload went unanswered, the orders known to be the guest's are those the history still holds
    // (from whichever load was answered last) and those of the last answer a reload got.
    const bool guests = history.answered
                            ? listsOrderOf(history, status)
                            : listsOrderOf(history, status) || listsOrderOf(_lastAnsweredReload, status);
    if (!guests) {
        devLog(QStringLiteral("⚠️ Order status event for an order the guest does not have, ignored"));
        co_return;
    }

    if (status.status == OrderStatus::cancelled) {
        if (!firstNotice(status))
            co_return;
        // Closed before the notice is requested, so that the dialog closed is an earlier one and
        // not the notice.
        if (Navigation::isDialogOpen())
            Navigation::closeDialog();
        Q_EMIT orderCancelledNoticeRequested(
            {status.amount, status.message.value_or(QStringLiteral("Your order has been cancelled")),
             status.tableNumber});
        co_return;
    }
    // Delivery is announced once no listed order is open. With one delivered and another still
    // preparing nothing is shown, and because `stillOpen` is tested first, firstNotice() records
    // nothing, so a later event can still bring the notice.
    const bool stillOpen =
        std::any_of(history.orders.begin(), history.orders.end(), [](const ListedOrder &o) {
            return o.status == OrderStatus::pending || o.status == OrderStatus::preparing ||
                   o.status == OrderStatus::ready;
        });
    if (!stillOpen && firstNotice(status))
        Q_EMIT orderDeliveredNoticeRequested();
}

// Tests and records in one call. The key joins the status and the order's id, or its number when
// there is no id, so one order can have a cancelled and a delivered notice but not two of either.
bool UserSocketService::firstNotice(const SocketUserOrderStatus &status)
{
    const QString order = status.orderId.value_or(status.orderNumber.value_or(QString()));
    const QString key = OrderStatusX::name(status.status) + u':' + order;
    if (_noticedOrders.contains(key)) {
        devLog(QStringLiteral("Order status notice already shown for this order, not again"));
        return false;
    }
    _noticedOrders.insert(key);
    return true;
}

// The status is stored and signalled before the reload, so neither waits for the backend. Only the
// comparison is lower-cased: "Verified" leaves the payment screen, yet is stored and emitted as
// received.
QCoro::Task<void> UserSocketService::onPaymentStatus(Json data)
{
    PaymentStatusUpdatedSocketModel payment;
    try {
        if (!data.is_object())
            throw std::invalid_argument("the payment status data is not a JSON object");
        payment = PaymentStatusUpdatedSocketModel::fromJson(data);
    } catch (const std::exception &error) {
        devLog(QStringLiteral("❌ Error handling payment status event: ") + QString::fromUtf8(error.what()));
        co_return;
    }
    const QString status =
        payment.status.value_or(QString()).isEmpty() ? QStringLiteral("pending") : *payment.status;
    const QString lower = status.toLower();
    // Kept until the guest has acted on the outcome (the payment status dialog forgets it then).
    StorageService().write(QString::fromLatin1(paymentStatusKey), status.toStdString());
    Q_EMIT paymentStatusChanged(status);

    QPointer<UserSocketService> self(this);
    co_await reloadOrderHistory(HistoryReload::RegisteringIfMissing);
    if (!self)
        co_return;
    if (lower == QLatin1String("verified")) {
        leavePaymentScreen();
        co_await QCoro::sleepFor(std::chrono::milliseconds(noticePauseMs));
        if (!self)
            co_return;
    }
    Q_EMIT paymentStatusNoticeRequested({payment.message.value_or(QStringLiteral("Payment status updated")),
                                         status,
                                         payment.rejectionReason,
                                         {}});
}

// The event itself counts as verification, whatever its data holds; without an invoice id the
// signal carries an empty string.
QCoro::Task<void> UserSocketService::onInvoiceGenerated(Json data)
{
    const auto message = textField(data, "message");
    const auto invoiceId = textField(data, "invoiceId");

    StorageService().write(QString::fromLatin1(paymentStatusKey), std::string("verified"));
    Q_EMIT invoiceGenerated(invoiceId.value_or(QString()));

    QPointer<UserSocketService> self(this);
    co_await reloadOrderHistory(HistoryReload::IfRegistered);
    if (!self)
        co_return;
    leavePaymentScreen();
    if (Navigation::isDialogOpen())
        Navigation::closeDialog();
    co_await QCoro::sleepFor(std::chrono::milliseconds(noticePauseMs));
    if (!self)
        co_return;
    Q_EMIT paymentStatusNoticeRequested(
        {message.value_or(trKey(QStringLiteral("paymentVerifiedAndInvoiceGenerated"))),
         QStringLiteral("verified"), std::nullopt, invoiceId});
}

// Waits for a round that starts after the call, because a reload already running may have been
// answered before the event. Two events in one turn share round 1; a third, arriving while it
// runs, opens round 2.
QCoro::Task<UserSocketService::ReloadedHistory> UserSocketService::reloadOrderHistory(HistoryReload mode)
{
    if (!_orderHistoryReload)
        co_return {};
    // Join the round that has not started yet, or open one that starts on the next turn of the event loop:
    // every event of a burst joins it. A round opened while another runs starts when that one ends.
    if (_openRound == 0) {
        _openRound = ++_lastRound;
        _openRoundMode = mode;
        QTimer::singleShot(0, this, &UserSocketService::startReload);
    } else if (mode == HistoryReload::RegisteringIfMissing) {
        // A round shared by both modes runs in the registering one; a later IfRegistered does not
        // lower it.
        _openRoundMode = mode;
    }
    const quint64 round = _openRound;
    QPointer<UserSocketService> self(this);
    // The signal fires for every round, so a waiter for round 2 that wakes at the end of round 1
    // waits again.
    while (self && _finishedRound < round)
        co_await qCoro(this, &UserSocketService::historyReloadFinished);
    if (!self)
        co_return {};
    // A copy: co_return of a member would move it away from the next waiter.
    co_return ReloadedHistory(_lastReload);
}

// Called by the timer and by the end of a round. If the timer comes during a run it returns, and
// if the round was already started from runReload() it finds `_openRound` at 0.
void UserSocketService::startReload()
{
    if (_reloadRunning || _openRound == 0)
        return;
    _reloadRunning = true;
    const quint64 round = std::exchange(_openRound, 0);
    GuardedZone::spawn(runReload(round, _openRoundMode));
}

// A reload that throws still finishes its round, with a default result; otherwise its waiters
// would never get past their loop.
QCoro::Task<void> UserSocketService::runReload(quint64 round, HistoryReload mode)
{
    QPointer<UserSocketService> self(this);
    ReloadedHistory reloaded;
    try {
        reloaded = co_await _orderHistoryReload(mode);
    } catch (...) {
        devLog(QStringLiteral("⚠️ Could not reload the order history: ") +
               exceptionText(std::current_exception()));
    }
    if (!self)
        co_return;
    // Copied before the move below, and left alone by an unanswered reload, so onOrderStatus() can
    // still fall back on it.
    if (reloaded.answered)
        _lastAnsweredReload = reloaded;
    _lastReload = std::move(reloaded);
    // The members are updated before the signal, as the waiters read them; the next round starts
    // after it.
    _finishedRound = round;
    _reloadRunning = false;
    Q_EMIT historyReloadFinished();
    startReload();
}

// The route is checked at the time of the call, because the guest may have moved on during the
// reload and back() would then leave another screen.
void UserSocketService::leavePaymentScreen()
{
    if (Navigation::currentRoute().contains(QLatin1String(paymentScreenRoute)))
        Navigation::back();
}
