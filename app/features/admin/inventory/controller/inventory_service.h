#pragma once
// The offline-first stock book. It shows the stock items and movements kept in the local stores at once,
// records every change locally first (item, movement and outbox record in one transaction) and uploads it
// through the outbox, and merges the server's data with the changes this device has not uploaded yet.
//
//   auto *stock = Get::find<InventoryService>();
//   co_await stock->applyChange(item, InventoryTxnType::stockOut, 2); // shown at once, uploaded later
//   co_await stock->refreshFromServer();                              // one at a time; never fails
//
// The outbox drain sends the stock records through InventoryOutboxSender, which tells the registered
// service (beginReplay, noteChanged, addConflict) and ends every pass with afterDrain. A refresh never
// merges server items read while a replay ran: what the server said before the upload would undo it.
// Messages (an item already out of stock, a stock conflict) reach the user through UserFeedback.

#include "core/models/inventory/inventory_item.h"
#include "core/models/inventory/inventory_txn.h"
#include "core/models/json_value.h"
#include "core/utils/event_coalescer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <optional>
#include <qcorotask.h>

class HttpClient;
class LocalDatabaseService;
class SyncController;

class InventoryService : public QObject
{
    Q_OBJECT
public:
    struct Options {
        HttpClient *client = nullptr;   // the application's REST client when none
        SyncController *sync = nullptr; // the registered one when none
        std::chrono::milliseconds remoteChangeDelay{2000};
    };

    explicit InventoryService(QObject *parent = nullptr);
    explicit InventoryService(Options options, QObject *parent = nullptr);
    ~InventoryService() override;

    // The registered service, or none.
    static InventoryService *maybe();

    void onInit(); // loads the local stores, then refreshes when signed in; listens to "inventoryUpdated"
    void onClose();

    // Active and inactive items, sorted by lower-case name.
    QList<InventoryItem> items() const { return _items; }
    QBindable<QList<InventoryItem>> bindableItems() { return &_items; }
    // Movements, newest first: the newest 500 stored, then older pages loaded by loadMoreHistory.
    QList<InventoryTxn> txns() const { return _txns; }
    QBindable<QList<InventoryTxn>> bindableTxns() { return &_txns; }
    int pendingCount() const { return _pendingCount; }
    QBindable<int> bindablePendingCount() { return &_pendingCount; }
    int failedCount() const { return _failedCount; }
    QBindable<int> bindableFailedCount() { return &_failedCount; }
    bool isRefreshing() const { return _isRefreshing; }
    QBindable<bool> bindableIsRefreshing() { return &_isRefreshing; }
    // False after a refresh failed for want of a connection; true again after a refresh merged the items.
    bool isOnline() const { return _isOnline; }
    QBindable<bool> bindableIsOnline() { return &_isOnline; }
    bool hasMoreHistory() const { return _hasMoreHistory; }
    QBindable<bool> bindableHasMoreHistory() { return &_hasMoreHistory; }
    // The distinct categories of active items, trimmed, blanks left out, in ascending order.
    QStringList categories() const;

    QCoro::Task<void> loadLocal();
    // Fetches items and the newest movements and merges them. Skipped while a drain replays; a call while
    // one runs makes it run once more afterwards.
    QCoro::Task<void> refreshFromServer();
    // Records one movement; none when nothing changes (a zero amount, an adjustment to the same quantity,
    // a removal from an item that is out of stock, which shows a message) or when it could not be kept
    // (the user is told).
    QCoro::Task<std::optional<InventoryTxn>> applyChange(InventoryItem item, InventoryTxnType type,
                                                         double quantity,
                                                         std::optional<QString> reason = std::nullopt);
    // The new item as kept; none when it could not be kept (the user is told).
    QCoro::Task<std::optional<InventoryItem>> addItem(QString name, QString category, QString unit,
                                                      double minimumQuantity, std::optional<double> costPrice,
                                                      double openingQuantity);
    // False when the change could not be kept (the user is told).
    QCoro::Task<bool> updateItem(InventoryItem item, QString name, QString category, QString unit,
                                 double minimumQuantity, std::optional<double> costPrice, bool clearCostPrice,
                                 bool isActive);
    // Appends the next older page of movements (kept in memory only).
    QCoro::Task<void> loadMoreHistory();
    // A synchronisation run, then a refresh.
    QCoro::Task<void> syncNow();
    // Restarts the delay after which the stock is refreshed.
    void onRemoteChange();

    // The drain's side (through InventoryOutboxSender).
    void beginReplay();
    void noteChanged() { _changed = true; }
    // Once per movement, however often the drain repeats its local writes.
    void addConflict(const InventoryTxn &txn);
    QCoro::Task<void> afterDrain();

Q_SIGNALS:
    void itemsChanged();
    void txnsChanged();
    void pendingCountChanged();
    void failedCountChanged();
    void isRefreshingChanged();
    void isOnlineChanged();
    void hasMoreHistoryChanged();

private:
    QCoro::Task<void> init();
    QCoro::Task<void> refreshOnce();
    // `items`: the server's items of the same answer, which name the movements the server lists unnamed.
    QCoro::Task<void> mergeServerTxns(JsonView list, QList<InventoryItem> items);
    QCoro::Task<void> mergeItems(QList<InventoryItem> serverItems);
    QCoro::Task<void> reloadTxns();
    // Writes one change (item, optional movement, outbox record) in one transaction, waiting out another
    // program's lock like every write. On a failed write the lists are read again from the stores, so
    // nothing is shown that was not kept, the user is told, and the result is false.
    QCoro::Task<bool> commit(InventoryItem item, std::optional<InventoryTxn> txn, Json outboxRecord);
    void replaceItem(const InventoryItem &item);
    // Signed in: an access token is stored.
    static bool signedIn();

    HttpClient &_client;
    LocalDatabaseService &_db;
    QPointer<SyncController> _sync;
    EventCoalescer _remoteChanges; // remote changes: one refresh once they pause

    bool _draining = false;
    bool _changed = false;
    QList<InventoryTxn> _conflicts;
    std::uint64_t _drainGeneration = 0; // rises with every replay
    bool _refreshAgain = false;         // a refresh was asked for while one ran
    bool _refreshAfterDrain = false;    // a refresh was skipped or left unmerged because of a drain

    Q_OBJECT_BINDABLE_PROPERTY(InventoryService, QList<InventoryItem>, _items,
                               &InventoryService::itemsChanged)
    Q_OBJECT_BINDABLE_PROPERTY(InventoryService, QList<InventoryTxn>, _txns, &InventoryService::txnsChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InventoryService, int, _pendingCount, 0,
                                         &InventoryService::pendingCountChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InventoryService, int, _failedCount, 0,
                                         &InventoryService::failedCountChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InventoryService, bool, _isRefreshing, false,
                                         &InventoryService::isRefreshingChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InventoryService, bool, _isOnline, true,
                                         &InventoryService::isOnlineChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InventoryService, bool, _hasMoreHistory, true,
                                         &InventoryService::hasMoreHistoryChanged)
};
