/*
 * Runs the stock book's life cycle and its reads from the local database. Start-up loads the
 * stored items and movements into the bindable properties first and asks the server only when an
 * access token is stored. Remote change signals go through the coalescer into that same refresh.
 * The coroutines here hold a QPointer to the service and test it after waiting, because the object
 * may be destroyed while they are suspended.
 */
#include "features/admin/inventory/controller/inventory_service.h"

#include "features/admin/inventory/controller/inventory_merge.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/dio_client.h"
#include "services/socket/admin_socket_service.h"
#include "services/storage_service/storage_service.h"
#include "sync/sync_controller.h"

#include <QSet>
#include <algorithm>

namespace
{

template <class Record> int countIn(const QList<Record> &records, InventorySyncState state)
{
    return static_cast<int>(std::count_if(records.cbegin(), records.cend(),
                                          [state](const Record &r) { return r.syncStatus == state; }));
}

} // namespace

InventoryService::InventoryService(QObject *parent) : InventoryService(Options{}, parent) {}

InventoryService::InventoryService(Options options, QObject *parent)
    : QObject(parent), _client(options.client ? *options.client : DioClient::instance().dio()),
      _db(LocalDatabaseService::instance()),
      _sync(options.sync ? options.sync : Get::maybeFind<SyncController>()),
      _remoteChanges(options.remoteChangeDelay, [this] { GuardedZone::spawn(refreshFromServer()); })
{
}

InventoryService::~InventoryService() = default;

InventoryService *InventoryService::maybe()
{
    return Get::maybeFind<InventoryService>();
}

void InventoryService::onInit()
{
    if (auto *socket = Get::maybeFind<AdminSocketService>())
        connect(socket, &AdminSocketService::inventoryUpdated, this, &InventoryService::onRemoteChange);
    // Started without waiting for it, so the lists may still be empty when onInit returns.
    GuardedZone::spawn(init());
}

void InventoryService::onClose()
{
    _remoteChanges.cancel();
}

QCoro::Task<void> InventoryService::init()
{
    QPointer<InventoryService> self(this);
    co_await loadLocal();
    // Started after the local load has ended; run side by side, a slow local read could replace
    // the merged list with older items.
    if (self && signedIn())
        GuardedZone::spawn(refreshFromServer());
}

bool InventoryService::signedIn()
{
    const auto token = StorageService().accessToken();
    return token && !token->isEmpty();
}

// The set drops duplicates but has no order, hence the sort. "Dairy" and " Dairy " give one entry,
// "dairy" a second one.
QStringList InventoryService::categories() const
{
    QSet<QString> seen;
    for (const InventoryItem &item : _items.value()) {
        const QString category = item.category.trimmed();
        if (item.isActive && !category.isEmpty())
            seen.insert(category);
    }
    QStringList sorted(seen.cbegin(), seen.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QCoro::Task<void> InventoryService::loadLocal()
{
    QPointer<InventoryService> self(this);
    QList<InventoryItem> items;
    for (const Json &map : co_await _db.getStockItems())
        items.append(InventoryItem::fromJson(map));
    if (!self)
        co_return;
    // Sorted before the assignment, so that watchers of the property are told once, with the final
    // order.
    sortItemsByName(items);
    _items = items;
    co_await reloadTxns();
}

// Replaces the whole movement list, so older pages held only in memory leave it. The counts also
// use the items as shown, which is why loadLocal sets those first.
QCoro::Task<void> InventoryService::reloadTxns()
{
    QPointer<InventoryService> self(this);
    QList<InventoryTxn> txns;
    for (const Json &map : co_await _db.getStockTxns())
        txns.append(InventoryTxn::fromJson(map));
    if (!self)
        co_return;
    _txns = txns;
    const QList<InventoryItem> items = _items;
    // Items and movements count separately: 2 pending movements and 1 pending item give 3.
    _pendingCount = countIn(txns, InventorySyncState::pending) + countIn(items, InventorySyncState::pending);
    _failedCount = countIn(txns, InventorySyncState::failed) + countIn(items, InventorySyncState::failed);
}

QCoro::Task<void> InventoryService::syncNow()
{
    QPointer<InventoryService> self(this);
    // The upload comes before the read, so the refresh can already see what was sent. Without a
    // sync controller only the refresh remains.
    if (_sync)
        co_await _sync->syncAllData();
    if (self)
        co_await refreshFromServer();
}

void InventoryService::onRemoteChange()
{
    _remoteChanges.request();
}
