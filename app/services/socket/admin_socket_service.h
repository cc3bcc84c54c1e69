#pragma once
// The staff live connection. While a staff member is signed in it keeps a Socket.IO connection with the
// access token and turns the backend's events into local work:
//
//   "newOrder"            the chime (SoundService, when the sound switch is on) and the new-order dialog, one
//                         at a time, in arrival order; an order whose dialog is queued, on screen or was
//                         shown moments ago is not announced again, nor an order of another restaurant than
//                         the signed-in one. When more than one order waits as the next dialog is due, one
//                         summary says how many arrived (and counts those arriving while it is open) instead
//                         of a dialog per order; a summary chimes once, for the first order it shows
//   "orderStatusUpdated"  orderStatusUpdated()  → the order board reloads its first page (without the loading
//                         view) and its status counts
//   "inventoryUpdated"    inventoryUpdated()    → the inventory service's remote-change reload
//   "settingsUpdated"     settingsUpdated()     → the sign-in controller reloads the profile and settings
//
// A burst of "orderStatusUpdated" or "settingsUpdated" asks for one reload: the signal follows once the
// events pause for `reloadQuiet`, and once per `reloadLongestWait` while they go on, with the latest event's
// data; the last event is always followed by one.
//
// and, after each new-order dialog closes, newOrderDialogClosed() → the order board fetches the orders that
// arrived after its first listed order. Those controllers connect to the signals when they are registered.
// The connection comes back by itself after any loss, the server's own disconnect included; once it is
// back, connectionRestored() → the order board and the status counts reload what the missed events changed.
// Nothing is ever sent over the connection. Other parts add their own listeners to socket() (see
// socketChanged()).

#include "core/models/json_value.h"
#include "core/models/response_model/user_order/socket_order_model.h"
#include "core/utils/event_coalescer.h"
#include "services/socket/live_socket.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QProperty>
#include <QSet>
#include <QStringList>
#include <functional>
#include <qcorotask.h>

class AdminSocketService : public LiveSocket
{
    Q_OBJECT
    Q_PROPERTY(bool isShowingOrderDialog READ isShowingOrderDialog NOTIFY isShowingOrderDialogChanged BINDABLE
                   bindableIsShowingOrderDialog)

public:
    // An order stays marked as recently shown until a later new order of another key arrives more than this
    // many whole seconds after its dialog closed.
    static constexpr int processedOrderExpirySeconds = 5;
    static constexpr int queuePauseMs = 100;
    static constexpr std::chrono::milliseconds reloadQuiet{250};
    static constexpr std::chrono::milliseconds reloadLongestWait{1000};

    // Shows the new-order dialog for one order and completes when it closes. The order board installs it.
    using NewOrderDialog = std::function<QCoro::Task<void>(const SocketOrderModel &order)>;
    // Shows how many new orders arrived (following `count` while open) and completes when it closes.
    using NewOrdersSummary = std::function<QCoro::Task<void>(QBindable<int> count)>;
    // The signed-in restaurant's identifier; empty when it is not known (then no order is refused for it).
    using OwnRestaurant = std::function<QString()>;

    explicit AdminSocketService(QObject *parent = nullptr);

    static AdminSocketService *instance();

    void onInit();
    // Connects with the stored access token (see the class comment); returns without waiting for the
    // connection. Does nothing without a token or while already connected.
    void initialize();
    // Sign-out: closes the connection, so that the next initialize connects afresh with the then current
    // token.
    void disconnect();
    // The catch-all listener.
    void handleEvent(const QString &event, const Json &data);

    void setNewOrderDialog(NewOrderDialog dialog) { _newOrderDialog = std::move(dialog); }
    void setNewOrdersSummary(NewOrdersSummary summary) { _newOrdersSummary = std::move(summary); }
    void setOwnRestaurant(OwnRestaurant restaurant) { _ownRestaurant = std::move(restaurant); }

    bool isProcessingQueue() const { return _isProcessingQueue; }
    const QList<SocketOrderModel> &newOrderQueue() const { return _newOrderQueue; }
    const QSet<QString> &processedOrderIds() const { return _processedOrderIds; }

    bool isShowingOrderDialog() const { return _isShowingOrderDialog; }
    QBindable<bool> bindableIsShowingOrderDialog() { return &_isShowingOrderDialog; }
    // How many new orders the open summary stands for; 0 while none is open.
    int summaryCount() const { return _summaryCount; }
    QBindable<int> bindableSummaryCount() { return &_summaryCount; }

Q_SIGNALS:
    void isShowingOrderDialogChanged();
    void orderStatusUpdated(const Json &data);
    void inventoryUpdated(const Json &data);
    void settingsUpdated(const Json &data);
    void newOrderDialogClosed(const SocketOrderModel &order);
    // Connected again after a loss: events sent meanwhile never arrived.
    void connectionRestored();

private:
    void onNewOrder(const Json &data);
    bool isOfAnotherRestaurant(const SocketOrderModel &order) const;
    void announce(const SocketOrderModel &order);
    bool isQueuedOrOnScreen(const QString &key) const;
    void expireProcessedOrders();
    void markProcessed(const QString &key);
    QCoro::Task<void> processOrderQueue();
    // Shows the orders waiting in the queue as one summary; the last one of them, for the closing signal.
    QCoro::Task<SocketOrderModel> showSummary();

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminSocketService, bool, _isShowingOrderDialog, false,
                                         &AdminSocketService::isShowingOrderDialogChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminSocketService, int, _summaryCount, 0)
    QList<SocketOrderModel> _newOrderQueue;
    bool _isProcessingQueue = false;
    QString _orderOnScreen;        // key of the order whose dialog is open
    QStringList _summaryKeys;      // keys of the orders the open summary stands for
    SocketOrderModel _summaryLast; // the latest of them
    QSet<QString> _processedOrderIds;
    QHash<QString, QDateTime> _processedOrderTimes;
    bool _restoring = false; // the socket is reconnecting after a loss
    Json _statusChange;      // the latest "orderStatusUpdated" data not yet signalled
    Json _settingsChange;
    EventCoalescer _statusChanges;
    EventCoalescer _settingsChanges;
    NewOrderDialog _newOrderDialog;
    NewOrdersSummary _newOrdersSummary;
    OwnRestaurant _ownRestaurant;
};
