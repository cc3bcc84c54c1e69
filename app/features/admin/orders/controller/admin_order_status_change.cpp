// Status changes: shown at once on this device, then sent to the backend or kept in the outbox.

#include "features/admin/orders/controller/admin_order_controller.h"

#include "core/models/common_response.h"
#include "features/admin/orders/controller/order_count_tally.h"
#include "features/admin/orders/controller/status_change_outcome.h"
#include "platform/dev_log.h"
#include "services/local_db_service/local_database_service.h"
#include "services/local_db_service/outbox_record.h"
#include "services/network/api_service.h"
#include "services/network/app_errors.h"
#include "services/network/error_handler.h"
#include "services/storage_service/id_gen.h"
#include "session/session_state.h"
#include "sync/sync_controller.h"
#include "sync/sync_failures.h"

#include <algorithm>
#include <vector>

namespace
{

// Shows a new order status on the board first and settles it with the backend afterwards.
// updateOrderStatus applies the status locally, resolves the order's identifier, then sends the
// change or leaves it for the outbox; the outcome decides between reloading, rolling back and
// queueing with adjusted counts. Local changes run through changeOrder, which keeps the listed row
// and the open order in step. showPendingStatusChanges reads back the records that
// _enqueueStatusUpdate writes and lays them over the listed orders.
const QString kSavedOffline = QStringLiteral("Status saved offline — will sync when you're back online");

} // namespace

QCoro::Task<> AdminOrderController::updateOrderStatus(QString orderId, OrderStatus status)
{
    if (orderId.isEmpty()) {
        devLog(QStringLiteral("⚠️ updateOrderStatus: the order has no identifier"));
        co_return;
    }
    QPointer<AdminOrderController> self(this);
    const int row = _orders.rowOf(orderId);
    const std::optional<AdminOrder> open = _selectedOrder.value();
    // Read before _applyLocalStatus overwrites it: a refusal restores this value and the counts
    // are moved away from it. The listed row wins over the open order, and the value is empty when
    // the order is in neither or has no known status.
    const std::optional<OrderStatus> previous =
        row >= 0 ? _orders.at(row).status : (open && open->id == orderId ? open->status : std::nullopt);
    _applyLocalStatus(orderId, status);

    // A counter bill the outbox has sent is known to the backend by the backend's identifier; a screen
    // opened before may still hold this device's.
    const QString shownId = orderId;
    orderId = co_await backendIdOf(shownId);
    if (!self)
        co_return;
    // The row or the open order may carry either identifier, so both get the status. One that
    // matches nothing leaves the list and the open order unchanged.
    if (orderId != shownId)
        _applyLocalStatus(orderId, status);

    // Earlier writes of this order still waiting in the outbox go first: the change queues behind them.
    const bool behindWaitingWrites = sync() && co_await sync()->hasWaitingWritesFor(orderId);
    if (!self)
        co_return;
    SyncController *controller = sync();
    // Queue is the starting value, so being offline, having no controller or waiting behind
    // earlier writes all lead to the outbox with `failure` still null. That null later tells a
    // change that was not sent from one that was sent and failed.
    StatusChangeOutcome outcome = StatusChangeOutcome::queue;
    std::exception_ptr failure;
    if (controller && controller->isOnline() && !behindWaitingWrites) {
        try {
            Json body;
            body["status"] = OrderStatusX::name(status).toStdString();
            const CommonResponse answer = co_await ApiService(_client).updateOrderStatus(orderId, body);
            // An answer without a success value counts as refused. The refusal is wrapped in an
            // exception so that it reaches the error handler the same way as a thrown one.
            outcome = answer.success == true ? StatusChangeOutcome::sent : StatusChangeOutcome::refused;
            if (outcome == StatusChangeOutcome::refused)
                failure = std::make_exception_ptr(
                    PlatformException(QStringLiteral("statusRefused"), answer.message.value_or(QString())));
        } catch (...) {
            // The exception is kept for the switch below, because co_await is not allowed inside a
            // catch handler.
            failure = std::current_exception();
            outcome = statusChangeOutcomeOf(failure);
            if (outcome == StatusChangeOutcome::queue)
                devLog(QStringLiteral("⚠️ updateOrderStatus network error, queuing offline: ") +
                       failureText(failure));
            else
                devLog(QStringLiteral("❌ updateOrderStatus error: ") + failureText(failure));
        }
    }
    if (!self)
        co_return;

    // From here on the work depends on the outcome alone, whether it came from an answer, an
    // exception or the starting value.
    switch (outcome) {
    case StatusChangeOutcome::sent:
        co_await fetchOrderStatusCount();
        if (self)
            co_await fetchOrders(false);
        break;
    case StatusChangeOutcome::refused:
        // Undoes the local change under both identifiers, matching the two calls above. With no
        // known earlier status there is nothing to restore.
        if (previous) {
            _applyLocalStatus(orderId, *previous);
            if (orderId != shownId)
                _applyLocalStatus(shownId, *previous);
        }
        ErrorHandler::handleError(failure);
        break;
    case StatusChangeOutcome::queue: {
        // The backend has just failed this very change: it goes out again at the outbox's next retry.
        if (SyncController *current = sync(); current && failure)
            current->holdOutboxUntilRetry();
        // The record is written after the hold is set, so a change that has just failed is already
        // held back when it is stored.
        co_await _enqueueStatusUpdate(orderId, status);
        if (!self)
            co_return;
        co_await _countQueuedChange(orderId, previous, status);
        if (!self)
            co_return;
        // Looked up again because the connection may have changed during the awaits. Offline shows
        // the message; online behind waiting writes stays silent; online after a failed send shows
        // it, since behindWaitingWrites is false there.
        SyncController *current = sync();
        // Queued behind earlier writes while online, the change goes out with them right away.
        if (!behindWaitingWrites || !current || !current->isOnline())
            _showMessage(kSavedOffline);
        break;
    }
    case StatusChangeOutcome::givenUp:
        break;
    }
}

// Moves the shown counts first, then the stored copy, which is read, changed and written back
// whole. Nothing is written when no counts are stored. `from` may be empty when the old status is
// unknown, and the tally receives it that way.
QCoro::Task<> AdminOrderController::_countQueuedChange(QString orderId, std::optional<OrderStatus> from,
                                                       OrderStatus to)
{
    QPointer<AdminOrderController> self(this);
    if (const auto counts = _orderCounts.value())
        _orderCounts = OrderCountTally::moved(*counts, from, to);
    // The stored counts are the backend's, which count a counter bill only once it is accepted: a change of
    // one still waiting ("dev-") is left out of them.
    if (orderId.startsWith(QLatin1String("dev-")))
        co_return;
    try {
        const std::optional<Json> cached = co_await _db.getOrderCounts();
        if (!self || !cached)
            co_return;
        OrderCountResponse stored = OrderCountResponse::fromJson(*cached);
        if (!stored.counts)
            co_return;
        stored.counts = OrderCountTally::moved(*stored.counts, from, to);
        co_await _db.saveOrderCounts(stored.toJson());
    } catch (...) {
        // The change is already in the outbox at this point, so a failure here is logged and does
        // not undo or stop it.
        devLog(QStringLiteral("⚠️ The stored order counts keep the old status: ") +
               failureText(std::current_exception()));
    }
}

// Setting a known status also clears unknownStatus, so the order does not keep a leftover beside
// it. The signals go out even when the order is neither listed nor open here, since other
// listeners may hold it.
void AdminOrderController::_applyLocalStatus(const QString &orderId, OrderStatus status)
{
    changeOrder(orderId, [status](AdminOrder &order) {
        order.status = status;
        order.unknownStatus.reset();
    });
    _syncOrderStatusToOtherControllers(orderId, status);
}

// Lays the queued changes over the listed orders, whose rows may still show an older status. It
// calls changeOrder directly, so no signals are sent. If the outbox cannot be read, the list stays
// as it is.
QCoro::Task<> AdminOrderController::showPendingStatusChanges()
{
    QPointer<AdminOrderController> self(this);
    QList<Json> records;
    try {
        records = co_await _db.getPendingOutbox();
    } catch (...) {
        devLog(QStringLiteral("⚠️ showPendingStatusChanges: ") + failureText(std::current_exception()));
        co_return;
    }
    if (!self)
        co_return;
    // In the order they were made, so the last change of an order is the one shown.
    std::vector<std::pair<std::int64_t, std::pair<QString, OrderStatus>>> changes;
    for (const Json &record : records) {
        // operator[] on a const Json needs the key to exist, hence the contains check. A missing
        // field becomes a null value, which fails the type checks below, so a malformed record is
        // skipped instead of throwing.
        const Json &payload = record.contains("payload") ? record["payload"] : Json();
        if (record.value("type", Json()) != OutboxType::orderStatus ||
            record.value("status", Json()) != OutboxStatus::pending || !payload.is_object() ||
            !payload.value("orderId", Json()).is_string() || !payload.value("status", Json()).is_string())
            continue;
        // A status name that is not recognised gives no value, and its record is left out.
        const std::optional<OrderStatus> status =
            OrderStatusX::known(QString::fromStdString(payload["status"].get<std::string>()));
        // A record without an integer `seq` counts as 0 and so sorts ahead of those with positive
        // numbers.
        const Json &seq = record.value("seq", Json());
        if (status)
            changes.push_back({seq.is_number_integer() ? seq.get<std::int64_t>() : 0,
                               {QString::fromStdString(payload["orderId"].get<std::string>()), *status}});
    }
    // Of two changes to one order with seq 5 and 7, the second is applied last and stays visible.
    // The stable sort keeps records with equal numbers in the order the outbox returned them.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[seq, change] : changes) {
        const auto &[orderId, status] = change;
        // Rows that already show the status are skipped, which saves a needless upsert.
        if (const int row = _orders.rowOf(orderId); row >= 0 && _orders.at(row).status != status)
            changeOrder(orderId, [status](AdminOrder &order) {
                order.status = status;
                order.unknownStatus.reset();
            });
    }
}

// Applies one change to both places an order can live, the list and the open order. Each is
// copied, changed and put back through upsert or assignment. The callback may run twice, once or
// not at all, so it must work from the order it is given and not rely on the number of calls.
void AdminOrderController::changeOrder(const QString &orderId,
                                       const std::function<void(AdminOrder &)> &change)
{
    if (const int row = _orders.rowOf(orderId); row >= 0) {
        AdminOrder changed = _orders.at(row);
        change(changed);
        _orders.upsert(changed);
    }
    if (std::optional<AdminOrder> open = _selectedOrder.value(); open && open->id == orderId) {
        change(*open);
        _selectedOrder = open;
    }
}

// The controller's own signal carries the new status, while the session-wide one carries only the
// identifier.
void AdminOrderController::_syncOrderStatusToOtherControllers(const QString &orderId, OrderStatus status)
{
    Q_EMIT orderStatusAppliedLocally(orderId, status);
    Q_EMIT SessionState::instance().orderStatusAppliedLocally(orderId);
}

QCoro::Task<> AdminOrderController::_enqueueStatusUpdate(QString orderId, OrderStatus status)
{
    const OutboxId id = IdGen::next();
    // A "dev-" identifier belongs to an order the backend has not accepted yet, so the record
    // names that order as its dependency: "dev-12" depends on "dev-12", a backend identifier on
    // nothing.
    const std::optional<QString> dependsOn =
        orderId.startsWith(QLatin1String("dev-")) ? std::optional(orderId) : std::nullopt;
    // These two keys, both strings, are what showPendingStatusChanges looks for, so a change to
    // one side needs the same change on the other.
    Json payload{{"orderId", orderId.toStdString()}, {"status", OrderStatusX::name(status).toStdString()}};
    co_await _db.enqueueOutbox(makeOutboxRecord(id, QLatin1String(OutboxType::orderStatus),
                                                QStringLiteral("order"), std::move(payload), dependsOn));
}
