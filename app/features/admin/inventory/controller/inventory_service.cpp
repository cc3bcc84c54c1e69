#include "features/admin/inventory/controller/inventory_service.h"

#include "core/helpers/helpers.h"
#include "core/models/json_read.h"
#include "core/utils/clock.h"
#include "features/admin/inventory/controller/inventory_merge.h"
#include "features/admin/inventory/controller/inventory_outbox_records.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/dio_client.h"
#include "services/network/http_client.h"
#include "services/socket/admin_socket_service.h"
#include "services/storage_service/id_gen.h"
#include "services/storage_service/storage_service.h"
#include "sync/sync_controller.h"
#include "sync/sync_failures.h"

#include <QSet>
#include <algorithm>
#include <utility>

namespace
{

bool hasAccessToken()
{
    const auto token = StorageService().accessToken();
    return token && !token->isEmpty();
}

// No answer at all: the connection is down, as far as the stock book can tell.
bool isConnectionFailure(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &failure) {
        return isConnectionLoss(error) || !failure.statusCode().has_value();
    } catch (...) {
        return false;
    }
}

JsonView rootOf(const HttpResponse &answer)
{
    return answer.json ? answer.json->root() : JsonView();
}

// The list under `key`; missing (or not a list) reads as empty.
JsonView listUnder(JsonView answer, std::string_view key)
{
    static const Json empty = Json::array();
    const auto list = answer.member(key);
    return list && list->isArray() ? *list : JsonView(empty);
}

QString trimmedOrGeneral(const QString &category)
{
    const QString trimmed = category.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("General") : trimmed;
}

template <class Record> int countIn(const QList<Record> &records, InventorySyncState state)
{
    return static_cast<int>(std::count_if(records.cbegin(), records.cend(),
                                          [state](const Record &r) { return r.syncStatus == state; }));
}

QCoro::Task<QList<InventoryTxn>> pendingTxns(LocalDatabaseService &db)
{
    QList<InventoryTxn> txns;
    for (const Json &map : co_await db.getUnsyncedStockTxns())
        txns.append(InventoryTxn::fromJson(map));
    co_return txns;
}

} // namespace

InventoryService::InventoryService(QObject *parent) : InventoryService(Options{}, parent) {}

InventoryService::InventoryService(Options options, QObject *parent)
    : QObject(parent), _client(options.client ? *options.client : DioClient::instance().dio()),
      _db(LocalDatabaseService::instance()),
      _sync(options.sync ? options.sync : Get::maybeFind<SyncController>()),
      _showMessage(options.showMessage ? std::move(options.showMessage)
                                       : ShowMessage([](const QString &text, int seconds) {
                                             Helpers::showSnackBar(text, seconds);
                                         })),
      _sender(_client, _showMessage)
{
    _remoteDebounce.setSingleShot(true);
    _remoteDebounce.setInterval(options.remoteChangeDelay);
    connect(&_remoteDebounce, &QTimer::timeout, this, [this] { GuardedZone::spawn(refreshFromServer()); });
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
    GuardedZone::spawn(init());
}

void InventoryService::onClose()
{
    _remoteDebounce.stop();
}

QCoro::Task<void> InventoryService::init()
{
    QPointer<InventoryService> self(this);
    co_await loadLocal();
    if (self && hasAccessToken())
        GuardedZone::spawn(refreshFromServer());
}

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
    sortItemsByName(items);
    _items = items;
    co_await reloadTxns();
}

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
    _pendingCount = countIn(txns, InventorySyncState::pending) + countIn(items, InventorySyncState::pending);
    _failedCount = countIn(txns, InventorySyncState::failed) + countIn(items, InventorySyncState::failed);
}

QCoro::Task<void> InventoryService::refreshFromServer()
{
    if (_draining) {
        _refreshAfterDrain = true;
        co_return;
    }
    if (_isRefreshing) {
        _refreshAgain = true;
        co_return;
    }
    if (!hasAccessToken())
        co_return;
    QPointer<InventoryService> self(this);
    _isRefreshing = true;
    do {
        _refreshAgain = false;
        co_await refreshOnce();
        if (!self)
            co_return;
    } while (_refreshAgain && !_draining);
    if (_refreshAgain)
        _refreshAfterDrain = true;
    _refreshAgain = false;
    _isRefreshing = false;
}

QCoro::Task<void> InventoryService::refreshOnce()
{
    QPointer<InventoryService> self(this);
    InventoryApi api(_client);
    // A replay that starts after this point uploads what these server answers do not know yet.
    const std::uint64_t generation = _drainGeneration;
    try {
        const HttpResponse itemsAnswer = co_await api.fetchItems();
        QList<InventoryItem> serverItems;
        listUnder(rootOf(itemsAnswer), "items").forEachElement([&](JsonView element) {
            serverItems.append(InventoryItem::fromServer(element));
        });
        const HttpResponse txnsAnswer = co_await api.fetchTxns();
        if (!self)
            co_return;
        co_await mergeServerTxns(listUnder(rootOf(txnsAnswer), "transactions"));
        if (!self)
            co_return;
        _hasMoreHistory = isLiteralTrue(rootOf(txnsAnswer).member("hasMore"));
        if (_draining || generation != _drainGeneration) {
            _refreshAgain = true; // read again once the replayed changes are on the server
            co_return;
        }
        co_await mergeItems(std::move(serverItems));
        if (self)
            _isOnline = true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        devLog(QStringLiteral("Inventory refresh failed: ") + failureText(error));
        if (self && isConnectionFailure(error))
            _isOnline = false;
    }
}

QCoro::Task<void> InventoryService::mergeServerTxns(JsonView list)
{
    QList<InventoryTxn> server;
    // Read one by one: a movement that cannot be read stops the merge after the ones before it.
    std::exception_ptr unreadable;
    list.forEachElement([&](JsonView element) {
        if (unreadable)
            return;
        try {
            server.append(InventoryTxn::fromServer(element));
        } catch (...) {
            unreadable = std::current_exception();
        }
    });
    for (const InventoryTxn &txn : server) {
        const std::optional<Json> stored = co_await _db.getStockTxn(txn.id);
        std::optional<InventoryTxn> local;
        if (stored)
            local = InventoryTxn::fromJson(*stored);
        const InventoryTxn merged = mergeServerTxn(local, txn);
        co_await _db.putStockTxn(merged.toJson());
    }
    if (unreadable)
        std::rethrow_exception(unreadable);
    co_await _db.pruneStockTxns();
}

QCoro::Task<void> InventoryService::mergeItems(QList<InventoryItem> serverItems)
{
    QPointer<InventoryService> self(this);
    QList<InventoryItem> stored;
    for (const Json &map : co_await _db.getStockItems())
        stored.append(InventoryItem::fromJson(map));
    ItemMerge merge = mergeServerItems(serverItems, stored);
    recomputeQuantities(merge.items, co_await pendingTxns(_db));
    for (const InventoryItem &item : merge.items)
        co_await _db.putStockItem(item.toJson());
    for (const QString &id : merge.removedIds)
        co_await _db.deleteStockItem(id);
    if (!self)
        co_return;
    sortItemsByName(merge.items);
    _items = merge.items;
    co_await reloadTxns();
}

QCoro::Task<std::optional<InventoryTxn>> InventoryService::applyChange(InventoryItem item,
                                                                       InventoryTxnType type, double quantity,
                                                                       std::optional<QString> reason)
{
    for (const InventoryItem &current : _items.value())
        if (current.id == item.id)
            item = current;
    const double previous = roundQty(item.currentQuantity);
    const int sign = InventoryTxnTypeX::sign(type);
    double moved = 0;
    double next = 0;
    if (type == InventoryTxnType::adjustment) {
        const double target = roundQty(std::max(0.0, quantity));
        if (target == previous)
            co_return std::nullopt;
        moved = roundQty(std::abs(target - previous));
        next = target;
    } else {
        moved = roundQty(std::abs(quantity));
        if (sign < 0) {
            if (previous <= 0) {
                showMessage(item.name + u' ' + trKey(QStringLiteral("invAlreadyOutOfStock")),
                            Helpers::kSnackBarSeconds);
                co_return std::nullopt;
            }
            moved = std::min(moved, previous);
        }
        if (moved == 0)
            co_return std::nullopt;
        next = roundQty(previous + sign * moved);
    }

    const OutboxId id = IdGen::next();
    const QDateTime now = AppClock::now();
    InventoryTxn txn;
    txn.id = id.id;
    txn.inventoryItemId = item.id;
    txn.itemName = item.name;
    txn.type = type;
    txn.quantity = moved;
    txn.unit = item.unit;
    txn.previousQuantity = previous;
    txn.newQuantity = next;
    if (reason && !reason->trimmed().isEmpty())
        txn.reason = reason->trimmed();
    txn.createdAt = txn.updatedAt = now;
    txn.syncStatus = InventorySyncState::pending;
    txn.deviceId = StorageService().deviceId();
    txn.seq = id.seq;

    // Shown before anything is written, so that a second change starts from this quantity.
    item.currentQuantity = next;
    item.updatedAt = now;
    replaceItem(item);
    QList<InventoryTxn> txns = _txns;
    txns.prepend(txn);
    _txns = txns;
    _pendingCount = _pendingCount + 1;

    QPointer<InventoryService> self(this);
    std::optional<InventoryTxn> change = txn;
    Json record = inventoryTxnRecord(id, txn);
    co_await commit(item, std::move(change), std::move(record));
    if (self)
        wakeOutbox();
    co_return txn;
}

QCoro::Task<InventoryItem> InventoryService::addItem(QString name, QString category, QString unit,
                                                     double minimumQuantity, std::optional<double> costPrice,
                                                     double openingQuantity)
{
    QPointer<InventoryService> self(this);
    const OutboxId id = IdGen::next();
    InventoryItem item;
    item.id = id.id;
    item.name = name.trimmed();
    item.category = trimmedOrGeneral(category);
    item.unit = unit;
    item.minimumQuantity = roundQty(minimumQuantity);
    item.costPrice = costPrice;
    item.createdAt = item.updatedAt = AppClock::now();
    item.syncStatus = InventorySyncState::pending;

    QList<InventoryItem> items = _items;
    items.append(item);
    sortItemsByName(items);
    _items = items;
    std::optional<InventoryTxn> noMovement;
    Json record = newInventoryItemRecord(id, item);
    co_await commit(item, std::move(noMovement), std::move(record));
    if (!self)
        co_return item;
    co_await reloadTxns(); // counts the new item among the pending records
    if (!self)
        co_return item;
    if (openingQuantity <= 0) {
        wakeOutbox();
        co_return item;
    }
    // The opening quantity travels as a movement, in a record after the item's.
    co_await applyChange(item, InventoryTxnType::openingStock, openingQuantity);
    if (!self)
        co_return item;
    for (const InventoryItem &current : _items.value())
        if (current.id == item.id)
            co_return current;
    co_return item;
}

QCoro::Task<void> InventoryService::updateItem(InventoryItem item, QString name, QString category,
                                               QString unit, double minimumQuantity,
                                               std::optional<double> costPrice, bool clearCostPrice,
                                               bool isActive)
{
    for (const InventoryItem &current : _items.value())
        if (current.id == item.id)
            item = current;
    item.name = name.trimmed();
    item.category = trimmedOrGeneral(category);
    item.unit = unit;
    item.minimumQuantity = roundQty(minimumQuantity);
    if (clearCostPrice)
        item.costPrice.reset();
    else if (costPrice)
        item.costPrice = costPrice;
    item.isActive = isActive;
    item.updatedAt = AppClock::now();
    item.syncStatus = InventorySyncState::pending;
    replaceItem(item);
    QPointer<InventoryService> self(this);
    std::optional<InventoryTxn> noMovement;
    Json record = changedInventoryItemRecord(IdGen::next(), item);
    co_await commit(item, std::move(noMovement), std::move(record));
    if (!self)
        co_return;
    co_await reloadTxns();
    wakeOutbox();
}

QCoro::Task<void> InventoryService::commit(InventoryItem item, std::optional<InventoryTxn> txn,
                                           Json outboxRecord)
{
    QPointer<InventoryService> self(this);
    std::exception_ptr failure;
    // Built in named locals: GCC 12 mishandles temporaries of a conditional inside a co_await expression.
    Json itemJson = item.toJson();
    std::optional<Json> txnJson;
    if (txn)
        txnJson = txn->toJson();
    try {
        co_await _db.saveStockChange(std::move(itemJson), std::move(txnJson), std::move(outboxRecord));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        co_await loadLocal(); // nothing of the change was kept: show what was
        std::rethrow_exception(failure);
    }
}

void InventoryService::replaceItem(const InventoryItem &item)
{
    QList<InventoryItem> items = _items;
    for (InventoryItem &current : items)
        if (current.id == item.id)
            current = item;
    sortItemsByName(items);
    _items = items;
}

QCoro::Task<void> InventoryService::loadMoreHistory()
{
    const QList<InventoryTxn> shown = _txns;
    if (!_hasMoreHistory || shown.isEmpty())
        co_return;
    QPointer<InventoryService> self(this);
    const QString before =
        QString::fromStdString(json_rules::isoDateTimeText(shown.last().createdAt.toUTC()));
    try {
        const HttpResponse answer = co_await InventoryApi(_client).fetchTxns(before);
        QList<InventoryTxn> older;
        listUnder(rootOf(answer), "transactions").forEachElement([&](JsonView element) {
            older.append(InventoryTxn::fromServer(element));
        });
        if (!self)
            co_return;
        QList<InventoryTxn> txns = _txns;
        QSet<QString> known;
        for (const InventoryTxn &txn : txns)
            known.insert(txn.id);
        for (const InventoryTxn &txn : older)
            if (!known.contains(txn.id)) {
                known.insert(txn.id);
                txns.append(txn);
            }
        _txns = txns;
        _hasMoreHistory = isLiteralTrue(rootOf(answer).member("hasMore"));
    } catch (...) {
        devLog(QStringLiteral("Inventory history load failed: ") + failureText(std::current_exception()));
    }
}

QCoro::Task<void> InventoryService::syncNow()
{
    QPointer<InventoryService> self(this);
    if (_sync)
        co_await _sync->syncAllData();
    if (self)
        co_await refreshFromServer();
}

void InventoryService::onRemoteChange()
{
    _remoteDebounce.start();
}

void InventoryService::beginReplay()
{
    _draining = true;
    ++_drainGeneration;
}

QCoro::Task<void> InventoryService::afterDrain()
{
    _draining = false;
    const bool refresh = _changed || _refreshAfterDrain;
    if (_changed) {
        _changed = false;
        const QList<InventoryTxn> conflicts = std::exchange(_conflicts, {});
        for (const InventoryTxn &txn : conflicts)
            showMessage(QStringLiteral("⚠️ ") + trKey(QStringLiteral("invStockConflict")) +
                            QStringLiteral(" — ") + txn.itemName + QStringLiteral(": ") +
                            txn.conflictNote.value_or(QString()),
                        6);
    }
    if (!refresh)
        co_return;
    _refreshAfterDrain = false;
    QPointer<InventoryService> self(this);
    co_await refreshFromServer();
    if (self)
        co_await reloadTxns();
}

QCoro::Task<void> InventoryService::replayOutbox(Json record)
{
    co_await _sender.send(record);
}

void InventoryService::onOutboxFailed(const Json &record)
{
    _sender.onRejected(record);
}

void InventoryService::wakeOutbox()
{
    if (_sync)
        _sync->onOutboxChanged();
}

void InventoryService::showMessage(const QString &text, int seconds)
{
    _showMessage(text, seconds);
}
