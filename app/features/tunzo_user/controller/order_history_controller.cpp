/*
 * Keeps the guest's orders up to date and tells the guest about the newest status in a pop-up.
 * getOrderHistory shows the cached copy until the backend has answered for that restaurant, then
 * the backend's answer; both go through handleOrderHistory, which sets the orders, connects the
 * socket and decides on the pop-up. Overlapping loads are put in order by request numbers, and
 * overlapping pop-ups by a generation number. The keys of statuses already handled, in memory and
 * for cancelled orders in storage, keep a pop-up from coming back.
 */
#include "features/tunzo_user/controller/order_history_controller.h"

#include "features/tunzo_user/controller/guest_dialog_names.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigation.h"
#include "platform/translator.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/socket/user_socket_service.h"
#include "services/storage_service/storage_service.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <algorithm>

namespace
{

bool isOpen(OrderStatus status)
{
    return status == OrderStatus::pending || status == OrderStatus::preparing || status == OrderStatus::ready;
}

QString orderNumberOf(const OrderHistory &order)
{
    return order.orderNumber.value_or(QString());
}

QString trimmedOr(const std::optional<QString> &text, const QString &fallback)
{
    // A text made only of spaces takes the fallback, just like an absent one.
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

// The cached copy keeps why orders were left out of the answer: read after a restart, it still tells that a
// sum over its orders may be short.
constexpr auto kDroppedOrders = "droppedOrders";

Json cachedForm(const OrderHistoryResponse &answer)
{
    Json json = answer.toJson();
    // Written only when something was left out, so a cached copy without this entry reads back as
    // complete.
    if (!answer.droppedOrders.isEmpty()) {
        Json why = Json::array();
        for (const QString &reason : answer.droppedOrders)
            why.push_back(reason.toStdString());
        json[kDroppedOrders] = std::move(why);
    }
    return json;
}

OrderHistoryResponse fromCachedForm(const Json &cached)
{
    OrderHistoryResponse copy = OrderHistoryResponse::fromJson(cached);
    const auto why = cached.find(kDroppedOrders);
    if (why != cached.end() && why->is_array())
        for (const Json &reason : *why)
            copy.droppedOrders.append(reason.is_string() ? QString::fromStdString(reason.get<std::string>())
                                                         : QStringLiteral("an unreadable order"));
    return copy;
}

} // namespace

OrderHistoryController::OrderHistoryController(QObject *parent) : OrderHistoryController(Options{}, parent) {}

OrderHistoryController::OrderHistoryController(Options options, QObject *parent)
    : QObject(parent), _api(options.api ? *options.api : DioClient::instance().apiService()),
      _showPopup(std::move(options.showPopup))
{
    // Without a pop-up function in the options, the dialog registered under the status pop-up's
    // name is used.
    if (!_showPopup)
        _showPopup = Navigation::dialog(GuestDialogNames::statusPopup);
}

QCoro::Task<void> OrderHistoryController::getOrderHistory(std::optional<QString> restaurantId,
                                                          bool isFirstTime)
{
    QPointer<OrderHistoryController> self(this);
    // The sync controller may go while a request is under way (the program or a test ends).
    const QPointer<SyncController> sync = Get::maybeFind<SyncController>();
    StorageService storage;
    // Kept as members because connectUserSocket, called further on through handleOrderHistory,
    // reads them.
    _userMobile = storage.userMobile();
    _userFullName = storage.userFullName();
    if (!_userMobile)
        co_return;
    const QString mobile = *_userMobile;
    auto &db = LocalDatabaseService::instance();
    try {
        // The cached copy stands in until the backend answers. After that it is at most as new as what
        // is shown, and older when another load's answer is not yet written: applied then, it would turn
        // a served order back and show that order's earlier pop-up again.
        if (restaurantId && !_answeredRestaurants.contains(*restaurantId)) {
            const auto cached = co_await db.getOrderHistory(*restaurantId);
            if (!self)
                co_return;
            // Asked a second time, because another load may have received the backend's answer
            // while this one waited for the database.
            if (cached && !_answeredRestaurants.contains(*restaurantId)) {
                handleOrderHistory(fromCachedForm(*cached), isFirstTime, true);
                if (sync)
                    sync->setStatus(SyncStatus::partiallySynced);
            }
        }
        if (self && sync && sync->isOnline()) {
            sync->setStatus(SyncStatus::syncing);
            // Numbered before sending, so the numbers follow the order of the requests. If request
            // 2 is answered first, _newestApplied becomes 2, and the later answer to request 1
            // fails the test 1 > 2 and is left out.
            const quint64 request = ++_requestsSent;
            const OrderHistoryResponse fresh = co_await _api.getUserOrders(mobile, restaurantId);
            if (!self)
                co_return;
            // Answers of overlapping loads may arrive in any order: the last request sent has the newest
            // word, and an older answer that arrives after it would turn the orders back.
            if (request > _newestApplied) {
                _newestApplied = request;
                handleOrderHistory(fresh, isFirstTime);
                ++_backendAnswers;
                if (restaurantId) {
                    // Noted before the write is awaited, so a load that starts during the write
                    // already skips the older cached copy.
                    _answeredRestaurants.insert(*restaurantId);
                    co_await db.saveOrderHistory(cachedForm(fresh), *restaurantId);
                }
            } else {
                devLog(QStringLiteral(
                    "🕰️ An older answer of the guest's orders came after a newer one: left out"));
            }
            // Also reached after an answer that was left out: the backend did reply, so the state
            // must not stay at syncing.
            if (sync)
                sync->setStatus(SyncStatus::synced);
        }
    } catch (const std::exception &error) {
        devLog(QStringLiteral("❌ getOrderHistory error: ") + QString::fromUtf8(error.what()));
        // The controller went while its load ran (the visit or the run ended): no page waits for it.
        if (!self)
            co_return;
        if (sync)
            sync->setStatus(SyncStatus::offline);
        ErrorHandler::handleError(std::current_exception());
    }
}

void OrderHistoryController::handleOrderHistory(const OrderHistoryResponse &response, bool isFirstTime,
                                                bool fromLocalCache)
{
    for (const QString &why : response.droppedOrders)
        devLog(QStringLiteral("⚠️ One order was left out of the guest's history: ") + why);
    // Set before the orders, so whoever follows the orders sees both.
    _orders.someOrdersUnread = !response.droppedOrders.isEmpty();
    orders = response.orders;
    // Comes before the return for an empty list, so a guest without orders is connected as well.
    connectUserSocket();
    if (response.orders.isEmpty())
        return;

    // Only the first order of the list decides about the pop-up; status changes of the others show
    // in the orders alone.
    const OrderHistory &first = response.orders.first();
    if (first.status == OrderStatus::delivered || first.status == OrderStatus::completed) {
        // A served order ends the round: the remembered keys are dropped, while the key in storage
        // stays.
        _shownStatusKeys.clear();
        return;
    }
    const QString key = statusKey(first);
    StorageService storage;
    // The set covers this run of the controller, the stored key the time after a restart. An order
    // that moves to another status gets a new key and so counts as not yet shown.
    const bool shownBefore =
        _shownStatusKeys.contains(key) || storage.readText(QString::fromLatin1(lastShownOrderKey)) == key;
    if (!shownBefore && isFirstTime)
        handleOrderStatusDialog(first);
    // Only a backend answer marks the status as handled, and it does so even when isFirstTime is
    // false and no pop-up opened. A status known from the cache alone is left unmarked.
    if (!fromLocalCache)
        _shownStatusKeys.insert(key);
    // Stored because a cancelled order can still be first in the list after a restart, and its
    // pop-up would then open again. The other statuses are remembered in memory only.
    if (first.status == OrderStatus::cancelled)
        storage.write(QString::fromLatin1(lastShownOrderKey), key.toStdString());
}

bool OrderHistoryController::handleOrderStatusDialog(const OrderHistory &order)
{
    // Closes whichever dialog Navigation has open, not just an earlier status pop-up, so that the
    // new one does not stack on top of it.
    if (_isStatusDialogOpen || Navigation::isDialogOpen()) {
        Navigation::closeDialog();
        _isStatusDialogOpen = false;
    }
    const QString number = orderNumberOf(order);
    // The three texts start empty and are filled below. The amount stays absent except for a
    // cancelled order that has charges.
    StatusPopup popup{order.status, {}, {}, {}, getIcon(order.status), getColor(order.status), std::nullopt};
    if (order.status == OrderStatus::cancelled) {
        popup.title = trKey(QStringLiteral("orderCancelled"));
        popup.message =
            QStringLiteral("Your order #") + number + QStringLiteral(" has been cancelled by restaurant.");
        popup.buttonText = trKey(QStringLiteral("ok"));
        if (order.charges)
            popup.amount = order.charges->grandTotal;
    } else {
        popup.title = getTitle(order.status);
        popup.message = getMessage(order.status, number);
        popup.buttonText = trKey(QStringLiteral("ok"));
    }
    showPopup(std::move(popup));
    return true;
}

void OrderHistoryController::showPopup(StatusPopup popup)
{
    if (!_showPopup)
        return;
    _isStatusDialogOpen = true;
    // If pop-up 1 is replaced by pop-up 2, the task of 1 ends with generation 1 while the member
    // already says 2, so it leaves the flag alone. Only the task of 2 clears it.
    const int generation = ++_popupGeneration;
    QPointer<OrderHistoryController> self(this);
    // The lambda captures nothing and gets everything as parameters, because those are copied into
    // the coroutine's frame. Captures would live in the temporary lambda, which is gone once this
    // statement ends, while the pop-up is still open.
    GuardedZone::spawn([](QPointer<OrderHistoryController> self, ShowPopup show, StatusPopup popup,
                          int generation) -> QCoro::Task<void> {
        co_await show(std::move(popup));
        // A newer pop-up that replaced this one keeps the flag set.
        if (self && self->_popupGeneration == generation)
            self->_isStatusDialogOpen = false;
    }(self, _showPopup, std::move(popup), generation));
}

void OrderHistoryController::noteOwnOrder(const QString &id)
{
    // An empty id tells no order apart, so it is not noted.
    if (!id.isEmpty())
        _ownOrderIds.insert(id);
}

void OrderHistoryController::connectUserSocket()
{
    StorageService storage;
    // Uses what the last load read, and storage when no load has set it yet. Without a number
    // there is nobody to connect as, so the socket is left alone.
    const QString mobile = (_userMobile ? _userMobile : storage.userMobile()).value_or(QString()).trimmed();
    if (mobile.isEmpty())
        return;
    const QString name =
        trimmedOr(_userFullName ? _userFullName : storage.userFullName(), QStringLiteral("Customer"));
    // This runs for each applied answer, cached or fresh, so ensureConnection is called repeatedly
    // with the same guest.
    if (auto *socket = Get::maybeFind<UserSocketService>())
        socket->ensureConnection(mobile, name);
}

bool OrderHistoryController::isAnyOrderPending() const
{
    const QList<OrderHistory> &list = orders.value();
    return std::any_of(list.begin(), list.end(), [](const OrderHistory &o) { return isOpen(o.status); });
}

std::optional<QString> OrderHistoryController::openOrderGroupId() const
{
    for (const OrderHistory &order : orders.value())
        if (isOpen(order.status))
            return order.parentOrderId ? order.parentOrderId : order.id;
    return std::nullopt;
}

std::optional<OrderStatus> OrderHistoryController::getFirstActiveOrderStatus() const
{
    return _orders.firstActiveStatus.value();
}

QString OrderHistoryController::statusKey(const OrderHistory &order)
{
    // The status is part of the key so that each step of the same order can be announced once.
    return orderNumberOf(order) + u'-' + OrderStatusX::name(order.status);
}

QString OrderHistoryController::getTitle(OrderStatus status)
{
    switch (status) {
    case OrderStatus::pending:
        return trKey(QStringLiteral("orderPending"));
    case OrderStatus::preparing:
        return trKey(QStringLiteral("orderPreparing"));
    case OrderStatus::ready:
        return trKey(QStringLiteral("orderReady"));
    // Cancelled orders do not get their title here: handleOrderStatusDialog gives them their own
    // texts before it would ask.
    default:
        return trKey(QStringLiteral("orderUpdate"));
    }
}

QString OrderHistoryController::getMessage(OrderStatus status, const QString &orderNumber)
{
    // The translated messages take the order number through the parameter named "number".
    const Translator::Params number{{QStringLiteral("number"), orderNumber}};
    switch (status) {
    case OrderStatus::pending:
        return trParams(QStringLiteral("orderPendingMessage"), number);
    case OrderStatus::preparing:
        return trParams(QStringLiteral("orderPreparingMessage"), number);
    case OrderStatus::ready:
        return trParams(QStringLiteral("orderReadyMessage"), number);
    default:
        return trParams(QStringLiteral("orderUpdatedMessage"), number);
    }
}

AppIcon OrderHistoryController::getIcon(OrderStatus status)
{
    switch (status) {
    case OrderStatus::preparing:
        return AppIcon::restaurantMenu;
    case OrderStatus::ready:
        return AppIcon::doneAll;
    case OrderStatus::cancelled:
        return AppIcon::cancel;
    // Pending orders get their icon here, together with the statuses that have none of their own.
    default:
        return AppIcon::schedule;
    }
}

QColor OrderHistoryController::getColor(OrderStatus status)
{
    // Taken from GuestOrders, so the pop-up shares its colour per status with the other users of
    // statusColour.
    return GuestOrders::statusColour(status);
}
