// The stock book's reads from the server: the refresh with its merges of items and movements, and the
// older pages of history.
#include "features/admin/inventory/controller/inventory_service.h"

#include "core/models/json_read.h"
#include "features/admin/inventory/controller/inventory_api.h"
#include "features/admin/inventory/controller/inventory_merge.h"
#include "platform/dev_log.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/http_client.h"
#include "sync/sync_failures.h"

#include <QSet>

namespace
{

// No answer at all: the connection is down, as far as the stock book can tell.
bool isConnectionFailure(const std::exception_ptr &error)
{
    // Rethrown to learn its type. An HTTP failure without a status code counts as no connection,
    // while other kinds of exception, such as one from an unreadable record, do not.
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
    // Static because the returned view must stay usable after this function has ended.
    static const Json empty = Json::array();
    const auto list = answer.member(key);
    return list && list->isArray() ? *list : JsonView(empty);
}

QCoro::Task<QList<InventoryTxn>> pendingTxns(LocalDatabaseService &db)
{
    QList<InventoryTxn> txns;
    for (const Json &map : co_await db.getUnsyncedStockTxns())
        txns.append(InventoryTxn::fromJson(map));
    co_return txns;
}

} // namespace

// Lets one refresh run at a time. A call that finds one running sets a flag and returns before any
// new data is read, so five calls during one pass lead to one further pass, not five.
QCoro::Task<void> InventoryService::refreshFromServer()
{
    if (_draining) {
        // afterDrain reads this flag and makes up for the skipped refresh.
        _refreshAfterDrain = true;
        co_return;
    }
    if (_isRefreshing) {
        _refreshAgain = true;
        co_return;
    }
    if (!signedIn())
        co_return;
    QPointer<InventoryService> self(this);
    _isRefreshing = true;
    do {
        // Cleared before the pass, so that a request arriving during it is still set when the loop
        // tests it.
        _refreshAgain = false;
        co_await refreshOnce();
        if (!self)
            co_return;
    } while (_refreshAgain && !_draining);
    // Still set only when a replay stopped the loop; the open request is handed to afterDrain.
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
        // Movements come before items because mergeItems reads the unsynced movements from the
        // store to work out quantities, and this step may have changed them there.
        co_await mergeServerTxns(listUnder(rootOf(txnsAnswer), "transactions"), serverItems);
        if (!self)
            co_return;
        _hasMoreHistory = isLiteralTrue(rootOf(txnsAnswer).member("hasMore"));
        // The first test catches a replay that is still running, the second one that began and
        // ended during the requests, for example when the generation went from 4 to 5.
        if (_draining || generation != _drainGeneration) {
            _refreshAgain = true; // read again once the replayed changes are on the server
            co_return;
        }
        co_await mergeItems(std::move(serverItems));
        if (self)
            _isOnline = true;
    } catch (...) {
        // Nothing is passed on to the caller. Movements already written stay in the store, and the
        // online state falls only for a lost connection, so it keeps its value after other errors.
        const std::exception_ptr error = std::current_exception();
        devLog(QStringLiteral("Inventory refresh failed: ") + failureText(error));
        if (self && isConnectionFailure(error))
            _isOnline = false;
    }
}

QCoro::Task<void> InventoryService::mergeServerTxns(JsonView list, QList<InventoryItem> items)
{
    // The items held locally are added so that a movement whose item is absent from the server's
    // answer can still be named.
    items += _items.value();
    QList<InventoryTxn> server;
    // Read one by one: a movement that cannot be read stops the merge after the ones before it.
    std::exception_ptr unreadable;
    list.forEachElement([&](JsonView element) {
        if (unreadable)
            return;
        try {
            server.append(InventoryTxn::fromServer(element));
            nameFromItems(server.last(), items);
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
    // If the third of five movements cannot be read, the first two are stored and the rest
    // skipped. The exception then leaves before pruning and ends in refreshOnce, so that pass does
    // not merge the items.
    if (unreadable)
        std::rethrow_exception(unreadable);
    co_await _db.pruneStockTxns();
}

// Takes the stored items, not the shown ones, as the local side of the merge, and hands the
// unsynced movements to the recalculation of quantities. The result goes to the store before it is
// shown.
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
    // Comes last because the counts take the item states from the list just assigned.
    co_await reloadTxns();
}

QCoro::Task<void> InventoryService::loadMoreHistory()
{
    const QList<InventoryTxn> shown = _txns;
    if (!_hasMoreHistory || shown.isEmpty())
        co_return;
    QPointer<InventoryService> self(this);
    // The time of the oldest movement shown, in UTC, marks where the next page begins.
    const QString before =
        QString::fromStdString(json_rules::isoDateTimeText(shown.last().createdAt.toUTC()));
    const QList<InventoryItem> items = _items.value();
    try {
        const HttpResponse answer = co_await InventoryApi(_client).fetchTxns(before);
        QList<InventoryTxn> older;
        listUnder(rootOf(answer), "transactions").forEachElement([&](JsonView element) {
            older.append(InventoryTxn::fromServer(element));
            nameFromItems(older.last(), items);
        });
        if (!self)
            co_return;
        // Read again after the wait, since a local change or a refresh may have altered the list
        // in the meantime.
        QList<InventoryTxn> txns = _txns;
        QSet<QString> known;
        for (const InventoryTxn &txn : txns)
            known.insert(txn.id);
        // Pages may overlap, so known ids are skipped, and noting each new id also drops repeats
        // within the answer: a, b shown and b, c, c received gives a, b, c.
        for (const InventoryTxn &txn : older)
            if (!known.contains(txn.id)) {
                known.insert(txn.id);
                txns.append(txn);
            }
        _txns = txns;
        _hasMoreHistory = isLiteralTrue(rootOf(answer).member("hasMore"));
    } catch (...) {
        // The list and the flag for more history keep their values, so the same page can be asked
        // for again.
        devLog(QStringLiteral("Inventory history load failed: ") + failureText(std::current_exception()));
    }
}
