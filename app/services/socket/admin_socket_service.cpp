/*
 * Keeps the admin's live socket and turns its events into signals and new-order dialogs. Status
 * and settings events are gathered so that only the newest payload of a burst is sent on. A new
 * order passes the restaurant and duplicate checks, then joins an open summary or the queue, which
 * `processOrderQueue` empties one dialog at a time. The dialogs are coroutines, so events keep
 * arriving while one is open; the flags, keys and count kept here tell `onNewOrder` what is on
 * screen.
 */
#include "services/socket/admin_socket_service.h"

#include "core/utils/api_base_url.h"
#include "core/utils/clock.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "services/socket/log_masking.h"
#include "services/socket/order_chime_hook.h"
#include "services/socket/socket_io_client.h"
#include "services/storage_service/storage_service.h"

#include <QUrl>
#include <qcorotimer.h>

// The callbacks take the payload that `handleEvent` stored last and leave null behind, so a sent
// payload is not held or sent again.
AdminSocketService::AdminSocketService(QObject *parent)
    : LiveSocket(parent),
      _statusChanges(
          reloadQuiet, [this] { Q_EMIT orderStatusUpdated(std::exchange(_statusChange, nullptr)); },
          reloadLongestWait),
      _settingsChanges(
          reloadQuiet, [this] { Q_EMIT settingsUpdated(std::exchange(_settingsChange, nullptr)); },
          reloadLongestWait)
{
}

AdminSocketService *AdminSocketService::instance()
{
    return Get::find<AdminSocketService>();
}

void AdminSocketService::onInit()
{
    initialize();
}

void AdminSocketService::initialize()
{
    const auto token = StorageService().accessToken();
    if (!token || token->isEmpty()) {
        devLog(QStringLiteral("⚠️ Skipping socket init: Access token is missing"));
        return;
    }
    // Both flags are needed: a socket that was set up but is not connected now is disposed of and
    // rebuilt below.
    if (_isSocketInitialized && _isSocketConnected) {
        devLog(QStringLiteral("⏭️ Socket already connected, skipping init..."));
        return;
    }
    devLog(QStringLiteral("🚀 Initializing socket with valid access token..."));
    disposeSocket();
    // A mark left by the old socket would make the new one's first connection count as a restored
    // one.
    _restoring = false;

    // The token travels as the backend expects it, in the query; it is percent-encoded so that no character
    // of it is read differently, and it never reaches a log line.
    const QString baseUrl = apiBaseUrl();
    const QUrl address(baseUrl + QStringLiteral("/?token=") +
                       QString::fromLatin1(QUrl::toPercentEncoding(*token)));
    SocketIoOptions options;
    options.reconnectAfterServerDisconnect = true; // whatever ended it, the connection comes back
    auto *socket = new SocketIoClient(address, options, this);
    devLog(QStringLiteral("socket url: ") + baseUrl);

    adopt(socket, {.connectError = QStringLiteral("connect error: "),
                   .connected = QStringLiteral("connected to socket "),
                   .disconnected = QStringLiteral("disconnected from socket")});
    // `reconnected` only sets the mark; the signal goes out with the next `connected`, which also
    // uses the mark up. A first connection therefore emits nothing.
    connect(socket, &SocketIoClient::reconnected, this, [this] { _restoring = true; });
    connect(socket, &SocketIoClient::connected, this, [this] {
        if (std::exchange(_restoring, false))
            Q_EMIT connectionRestored();
    });
    connect(socket, &SocketIoClient::eventReceived, this, &AdminSocketService::handleEvent);

    _isSocketInitialized = true;
    devLog(QStringLiteral("✅ Socket initialization complete"));
    Q_EMIT socketChanged(socket);
}

// Closes the socket but leaves the object to the next `initialize()`. Clearing the flag is what
// lets that call get past its already-connected check. Queued orders and processed ids stay.
void AdminSocketService::disconnect()
{
    if (!_isSocketInitialized)
        return;
    if (_socket)
        _socket->close();
    _isSocketInitialized = false;
    devLog(QStringLiteral("🔌 Socket disconnected and reset for fresh initialization"));
}

void AdminSocketService::handleEvent(const QString &event, const Json &data)
{
    devLog(QStringLiteral("📡 Socket event: ") + event + QStringLiteral(" data: ") + LogMasking::dump(data));
    if (event == QLatin1String("newOrder")) {
        onNewOrder(data);
    } else if (event == QLatin1String("orderStatusUpdated")) {
        devLog(QStringLiteral("📦 Order status updated: ") + LogMasking::dump(data));
        // Stored before the request, so the callback finds it; an earlier payload still waiting is
        // overwritten.
        _statusChange = data;
        _statusChanges.request();
    } else if (event == QLatin1String("inventoryUpdated")) {
        Q_EMIT inventoryUpdated(data);
    } else if (event == QLatin1String("settingsUpdated")) {
        _settingsChange = data;
        _settingsChanges.request();
    }
}

void AdminSocketService::onNewOrder(const Json &data)
{
    SocketOrderModel order;
    try {
        // Throwing here sends a wrong payload down the same path as a failed parse: it is logged
        // and the order dropped, with the queue untouched.
        if (!data.is_object())
            throw std::invalid_argument("the newOrder data is not a JSON object but " +
                                        std::string(data.type_name()));
        order = SocketOrderModel::fromJson(data);
    } catch (const std::exception &error) {
        devLog(QStringLiteral("❌ Error handling newOrder event: ") + QString::fromUtf8(error.what()));
        devLog(QStringLiteral(
            "Stack trace: AdminSocketService::handleEvent(newOrder) → SocketOrderModel::fromJson"));
        return;
    }

    // An order without an id gets an empty key. Empty keys are never recorded or matched, so such
    // orders are all let through instead of being taken for duplicates of each other.
    const QString key = order.orderId.value_or(QString());
    if (isOfAnotherRestaurant(order)) {
        devLog(QStringLiteral("⏭️ Skipping new order of another restaurant: ") + key);
        return;
    }
    if (_processedOrderIds.contains(key)) {
        devLog(QStringLiteral("⏭️ Skipping duplicate order dialog for ") + key +
               QStringLiteral(" (recently processed)"));
        return;
    }
    if (isQueuedOrOnScreen(key)) {
        devLog(QStringLiteral("⏭️ Skipping duplicate order dialog for ") + key +
               QStringLiteral(" (already queued or on screen)"));
        return;
    }
    expireProcessedOrders();

    // A count above zero means that a summary is open; `showSummary` sets it back to zero on
    // closing.
    if (_summaryCount.value() > 0) {
        // The open summary counts it; it is marked as shown when the summary closes.
        if (!key.isEmpty())
            _summaryKeys << key;
        _summaryLast = order;
        // The open summary was given the bindable of this count, so the assignment is how it
        // learns of the order.
        _summaryCount = _summaryCount.value() + 1;
        devLog(QStringLiteral("📦 Order added to the open summary. Orders in it: ") +
               QString::number(_summaryCount.value()));
        return; // the summary chimed when its first order arrived
    }
    // Orders waiting behind another one are shown together in one summary, which chimes once.
    const bool joinsWaitingOrders = _newOrdersSummary && !_newOrderQueue.isEmpty();
    // The test above must come before this append, after which the queue is never empty. With a
    // summary installed and a dialog open for A, B finds the queue empty and chimes; C finds B
    // waiting and stays silent, and B and C later share one summary.
    _newOrderQueue.append(order);
    devLog(QStringLiteral("📦 Order added to queue. Queue size: ") + QString::number(_newOrderQueue.size()));
    if (!joinsWaitingOrders)
        announce(order);
    // Not awaited. While a dialog is open the call returns at once, and the run that opened it
    // takes up the new order later.
    processOrderQueue();
}

bool AdminSocketService::isOfAnotherRestaurant(const SocketOrderModel &order) const
{
    // The filter needs both ids: when the order's or the own restaurant's is unknown, the order is
    // accepted rather than lost.
    if (!order.restaurantId || order.restaurantId->isEmpty() || !_ownRestaurant)
        return false;
    const QString own = _ownRestaurant();
    return !own.isEmpty() && *order.restaurantId != own;
}

bool AdminSocketService::isQueuedOrOnScreen(const QString &key) const
{
    if (key.isEmpty())
        return false;
    // A shown order has already left the queue, so it has to be looked for here too.
    if (_isShowingOrderDialog && (_orderOnScreen == key || _summaryKeys.contains(key)))
        return true;
    return std::any_of(_newOrderQueue.cbegin(), _newOrderQueue.cend(), [&](const SocketOrderModel &queued) {
        return queued.orderId.value_or(QString()) == key;
    });
}

void AdminSocketService::expireProcessedOrders()
{
    const QDateTime now = AppClock::now();
    for (auto it = _processedOrderTimes.begin(); it != _processedOrderTimes.end();) {
        // The set and the time map hold the same keys and must shrink together. The key is copied
        // first because the erase destroys the entry it belongs to.
        if (it.value().secsTo(now) > processedOrderExpirySeconds) {
            const QString key = it.key();
            _processedOrderIds.remove(key);
            it = _processedOrderTimes.erase(it);
            devLog(QStringLiteral("🧹 Cleaned up old processed order: ") + key);
        } else {
            ++it;
        }
    }
}

// Catches its exceptions so that a failing chime cannot keep `onNewOrder` from showing the order.
void AdminSocketService::announce(const SocketOrderModel &order)
{
    try {
        const OrderChimeHook::Play &chime = OrderChimeHook::play();
        if (!chime)
            return;
        if (!StorageService().isTtsSoundEnabled()) {
            devLog(QStringLiteral("🔇 Sound announcement skipped - sound disabled in settings"));
            return;
        }
        chime(); // runs on by itself; it reports its own failures
        devLog(QStringLiteral("🔊 Sound announcement triggered for table ") +
               order.tableNumber.value_or(order.tableId.value_or(QString())));
    } catch (const std::exception &error) {
        devLog(QStringLiteral("⚠️ Sound announcement failed: ") + QString::fromUtf8(error.what()));
    }
}

void AdminSocketService::markProcessed(const QString &key)
{
    if (key.isEmpty())
        return;
    _processedOrderIds.insert(key);
    // Marking a key again restarts its expiry time.
    _processedOrderTimes.insert(key, AppClock::now());
    devLog(QStringLiteral("✅ Marked order ") + key + QStringLiteral(" as recently processed"));
}

// Shows one dialog or summary, pauses, then calls itself for what has arrived meanwhile.
// `_isProcessingQueue` keeps a second run from opening another dialog on top.
QCoro::Task<void> AdminSocketService::processOrderQueue()
{
    if (_isProcessingQueue || _newOrderQueue.isEmpty()) {
        devLog(QStringLiteral("⏸️ Queue processing skipped. Processing: ") +
               (_isProcessingQueue ? QStringLiteral("true") : QStringLiteral("false")) +
               QStringLiteral(", Queue empty: ") +
               (_newOrderQueue.isEmpty() ? QStringLiteral("true") : QStringLiteral("false")));
        co_return;
    }
    // The service may be destroyed during a wait, so `self` is tested after each one before a
    // member is touched.
    QPointer<AdminSocketService> self(this);
    _isProcessingQueue = true;
    SocketOrderModel closed;
    if (_newOrderQueue.size() > 1 && _newOrdersSummary) {
        closed = co_await showSummary();
        if (!self)
            co_return;
    } else {
        const SocketOrderModel order = _newOrderQueue.takeFirst();
        const QString key = order.orderId.value_or(QString());
        devLog(QStringLiteral("📦 Processing order from queue. Remaining: ") +
               QString::number(_newOrderQueue.size()));
        _orderOnScreen = key;
        _isShowingOrderDialog = true;

        // A dialog that throws, or none installed, counts as closed; otherwise the processing flag
        // would stay set and block later orders.
        try {
            if (_newOrderDialog)
                co_await _newOrderDialog(order);
        } catch (const std::exception &error) {
            devLog(QStringLiteral("❌ Error showing order dialog: ") + QString::fromUtf8(error.what()));
            devLog(QStringLiteral("Stack trace: AdminSocketService::processOrderQueue → new-order dialog"));
        }
        if (!self)
            co_return;
        markProcessed(key);
        closed = order;
    }
    _orderOnScreen.clear();
    _isShowingOrderDialog = false;
    // Lowered before the signal and the pause. An order arriving during the pause is shown at
    // once, and this run then finds the queue empty or is stopped by the check at the top.
    _isProcessingQueue = false;
    Q_EMIT newOrderDialogClosed(closed);
    // A slot of the signal may have deleted the service.
    if (!self)
        co_return;

    co_await QCoro::sleepFor(std::chrono::milliseconds(queuePauseMs));
    if (!self)
        co_return;
    if (_newOrderQueue.isEmpty()) {
        devLog(QStringLiteral("✅ All orders processed. Queue is empty."));
    } else {
        devLog(QStringLiteral("📦 Processing next order in queue..."));
        co_await processOrderQueue();
    }
}

// Moves the whole queue into one summary and returns the newest order it covered. The caller must
// have checked that the queue is not empty and the summary hook is set; it also resets the
// on-screen flag.
QCoro::Task<SocketOrderModel> AdminSocketService::showSummary()
{
    QPointer<AdminSocketService> self(this);
    _summaryKeys.clear();
    for (const SocketOrderModel &queued : std::as_const(_newOrderQueue)) {
        if (const QString key = queued.orderId.value_or(QString()); !key.isEmpty())
            _summaryKeys << key;
    }
    _summaryLast = _newOrderQueue.last();
    // Counts orders without an id too: three queued orders, one without an id, give a count of 3
    // but two keys.
    _summaryCount = static_cast<int>(_newOrderQueue.size());
    _newOrderQueue.clear();
    _isShowingOrderDialog = true;
    devLog(QStringLiteral("📦 One summary for ") + QString::number(_summaryCount.value()) +
           QStringLiteral(" new orders"));

    try {
        co_await _newOrdersSummary(bindableSummaryCount());
    } catch (const std::exception &error) {
        devLog(QStringLiteral("❌ Error showing the new-orders summary: ") + QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return SocketOrderModel{};
    // By now the list also holds the keys that `onNewOrder` added while the summary was open.
    for (const QString &key : std::as_const(_summaryKeys))
        markProcessed(key);
    _summaryKeys.clear();
    // From here on new orders go to the queue again.
    _summaryCount = 0;
    co_return _summaryLast;
}
