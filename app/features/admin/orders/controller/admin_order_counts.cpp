// The board's per-status counts: the backend's (or their cached copy), with the status changes made on this
// device applied at once and this device's counter bills that the backend has not received yet added, so
// the filter's "All" and each status count what the board lists.

#include "features/admin/orders/controller/admin_order_controller.h"

#include "core/models/response_model/admin_order/order_count_response.h"
#include "features/admin/orders/controller/provisional_order.h"
#include "platform/dev_log.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "sync/sync_controller.h"
#include "sync/sync_failures.h"

namespace
{

using Counts = order_count_response::Counts;

std::optional<int> &countOf(Counts &counts, OrderStatus status)
{
    switch (status) {
    case OrderStatus::pending:
        return counts.pending;
    case OrderStatus::preparing:
        return counts.preparing;
    case OrderStatus::ready:
        return counts.ready;
    case OrderStatus::delivered:
        return counts.delivered;
    case OrderStatus::completed:
        return counts.completed;
    case OrderStatus::cancelled:
        return counts.cancelled;
    }
    return counts.pending;
}

void add(Counts &counts, OrderStatus status, int amount)
{
    std::optional<int> &count = countOf(counts, status);
    count = std::max(0, count.value_or(0) + amount);
}

constexpr OrderStatus kAllStatuses[] = {OrderStatus::pending,   OrderStatus::preparing,
                                        OrderStatus::ready,     OrderStatus::delivered,
                                        OrderStatus::completed, OrderStatus::cancelled};

} // namespace

QCoro::Task<> AdminOrderController::fetchOrderStatusCount()
{
    QPointer<AdminOrderController> self(this);
    try {
        const std::optional<Json> cached = co_await _db.getOrderCounts();
        if (!self)
            co_return;
        if (cached) {
            _backendCounts = OrderCountResponse::fromJson(*cached).counts;
            setSyncStatus(SyncStatus::partiallySynced);
        }
        co_await countProvisionalOrders();
        if (!self)
            co_return;
        showCounts();
        SyncController *controller = sync();
        if (!controller || !controller->isOnline())
            co_return;
        setSyncStatus(SyncStatus::syncing);
        const OrderCountResponse response = co_await ApiService(_client).getOrdersCount();
        if (!self)
            co_return;
        _backendCounts = response.counts;
        showCounts();
        co_await _db.saveOrderCounts(response.toJson());
        if (self)
            setSyncStatus(SyncStatus::synced);
    } catch (...) {
        devLog(QStringLiteral("❌ fetchOrderStatusCount error: ") + failureText(std::current_exception()));
        if (self)
            setSyncStatus(SyncStatus::offline);
    }
}

QCoro::Task<> AdminOrderController::countProvisionalOrders()
{
    QPointer<AdminOrderController> self(this);
    const QList<Json> records = co_await _db.getProvisionalOrders();
    if (!self)
        co_return;
    Counts counts;
    for (const Json &record : records) {
        if (const std::optional<AdminOrder> order = ProvisionalOrder::read(record); order && order->status)
            add(counts, *order->status, 1);
    }
    _provisionalCounts = counts;
}

void AdminOrderController::showCounts()
{
    if (!_backendCounts) {
        _orderCounts = std::nullopt;
        return;
    }
    Counts shown = *_backendCounts;
    for (OrderStatus status : kAllStatuses) {
        if (const std::optional<int> extra = countOf(_provisionalCounts, status); extra && *extra > 0)
            add(shown, status, *extra);
    }
    _orderCounts = shown;
}

void AdminOrderController::moveCount(std::optional<OrderStatus> from, OrderStatus to)
{
    if (!from || *from == to || !_backendCounts)
        return;
    add(*_backendCounts, *from, -1);
    add(*_backendCounts, to, 1);
    showCounts();
    OrderCountResponse stored;
    stored.counts = _backendCounts;
    GuardedZone::spawn(_db.saveOrderCounts(stored.toJson()));
}

// A write the outbox sent or dropped (a counter bill, a status change) changes the backend's counts or
// removes an unsent bill: the counts are fetched again once the outbox has settled for a moment.
void AdminOrderController::followOutbox()
{
    SyncController *controller = sync();
    if (!controller)
        return;
    connect(controller, &SyncController::outboxStatusByClientChanged, this, [this] {
        if (!_countsRefresh.isActive())
            _countsRefresh.start();
    });
}
