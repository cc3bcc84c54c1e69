/*
 * Stands between the stock pages and the inventory service and holds the pages' own state: tab,
 * filter, category, sorting and search. Reads go from the service's lists through the filter
 * functions into two list models, refilled when the service, the sync controller or the page state
 * reports a change. Writes are checked where needed and passed to the service, whose signals bring
 * the result back. Both partners are optional: without the service the lists are empty and nothing
 * is stored, without the sync controller the connection counts as up.
 */
#include "features/admin/inventory/controller/inventory_controller.h"

#include "features/admin/inventory/controller/inventory_service.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "sync/sync_controller.h"

#include <algorithm>
#include <cmath>

namespace
{

void tellInvalidQuantity()
{
    UserFeedback::instance().showMessage(trKey(QStringLiteral("invInvalidQuantity")));
}

} // namespace

InventoryController::InventoryController(QObject *parent) : InventoryController(Options(), parent) {}

// A service or sync controller given in the options wins over the registered one; either may end
// up null.
InventoryController::InventoryController(Options options, QObject *parent)
    : QObject(parent), _service(options.service ? options.service : Get::maybeFind<InventoryService>()),
      _sync(options.sync ? options.sync : Get::maybeFind<SyncController>())
{
    _searchDebounce.setSingleShot(true);
    _searchDebounce.setInterval(options.searchDelay);
    // The filters read `_query`, which changes only when the timer fires, not at each key press.
    // It is kept trimmed and in lower case: " Rice " becomes "rice".
    connect(&_searchDebounce, &QTimer::timeout, this, [this] { _query = _searchText.trimmed().toLower(); });
    if (_service) {
        // The service's separate signals are merged into dataChanged, so a view needs one
        // connection to follow them all.
        for (auto signal : {&InventoryService::itemsChanged, &InventoryService::txnsChanged,
                            &InventoryService::pendingCountChanged, &InventoryService::failedCountChanged,
                            &InventoryService::isRefreshingChanged, &InventoryService::isOnlineChanged,
                            &InventoryService::hasMoreHistoryChanged})
            connect(_service, signal, this, &InventoryController::dataChanged);
    }
    if (_sync) {
        connect(_sync, &SyncController::isOnlineChanged, this, &InventoryController::dataChanged);
        connect(_sync, &SyncController::statusChanged, this, &InventoryController::dataChanged);
    }
    // Before any view connects: a view that follows the controller reads models already brought up to date.
    connect(this, &InventoryController::stateChanged, this, &InventoryController::updateListModels);
    connect(this, &InventoryController::dataChanged, this, &InventoryController::updateListModels);
    // No signal has fired yet, so the models are filled from what the service already holds.
    updateListModels();
}

void InventoryController::updateListModels()
{
    // Both models are refilled whichever tab is open, so switching tabs finds the other list up to
    // date.
    _listedItems.replaceRows(listedItems());
    _history.replaceRows(historyTxns());
}

InventoryController::~InventoryController() = default;

void InventoryController::onClose()
{
    // A search still waiting for its delay is dropped.
    _searchDebounce.stop();
}

QList<InventoryItem> InventoryController::activeItems() const
{
    return _service ? activeInventoryItems(_service->items()) : QList<InventoryItem>();
}

int InventoryController::lowStockCount() const
{
    const QList<InventoryItem> active = activeItems();
    return int(
        std::count_if(active.begin(), active.end(), [](const InventoryItem &i) { return i.isLowStock(); }));
}

int InventoryController::outOfStockCount() const
{
    const QList<InventoryItem> active = activeItems();
    return int(
        std::count_if(active.begin(), active.end(), [](const InventoryItem &i) { return i.isOutOfStock(); }));
}

QList<InventoryItem> InventoryController::attentionItems() const
{
    return _service ? inventoryAttentionItems(_service->items()) : QList<InventoryItem>();
}

QList<InventoryTxn> InventoryController::recentTxns(int count) const
{
    // `mid` stops at the end of the list: asking for five of three entries gives three.
    return _service ? _service->txns().mid(0, count) : QList<InventoryTxn>();
}

InventoryItemCriteria InventoryController::criteria() const
{
    // Filled by position, so the order here must follow the members of InventoryItemCriteria.
    return {_query, _filter, _category, _sort, _showInactive};
}

QList<InventoryItem> InventoryController::visibleItems() const
{
    return _service ? visibleInventoryItems(_service->items(), criteria()) : QList<InventoryItem>();
}

QList<InventoryTxn> InventoryController::historyTxns() const
{
    return _service ? filteredInventoryTxns(_service->txns(), _historyType, _query) : QList<InventoryTxn>();
}

QList<InventoryItem> InventoryController::listedItems() const
{
    QList<InventoryItem> items = visibleItems();
    // Inactive items can stay only on the items tab; the other tabs drop them even while
    // `_showInactive` lets them through the filter.
    if (_tab != InventoryTab::items)
        items.removeIf([](const InventoryItem &item) { return !item.isActive; });
    return items;
}

bool InventoryController::connectionUp() const
{
    return !_sync || _sync->isOnline();
}

InventorySyncBadge InventoryController::syncBadge() const
{
    // Without a service its four fields keep the defaults of InventorySyncInputs.
    InventorySyncInputs in;
    in.connectionUp = connectionUp();
    in.appSyncing = _sync && _sync->status() == SyncStatus::syncing;
    if (_service) {
        in.serviceOnline = _service->isOnline();
        in.refreshing = _service->isRefreshing();
        in.pendingCount = _service->pendingCount();
        in.failedCount = _service->failedCount();
    }
    return inventorySyncBadge(in);
}

void InventoryController::refreshInBackground()
{
    // No request is started while the connection is down. Nobody awaits the task, so it is handed
    // to GuardedZone to run by itself.
    if (_service && connectionUp())
        GuardedZone::spawn(_service->refreshFromServer());
}

void InventoryController::onScreenOpened()
{
    refreshInBackground();
}

void InventoryController::setTab(InventoryTab tab)
{
    _tab = tab;
    // There is no check for an unchanged tab, so choosing the history again also refreshes again.
    if (tab == InventoryTab::history)
        refreshInBackground();
}

void InventoryController::setFilter(InventoryFilter filter, std::optional<QString> categoryName)
{
    // The group holds back notifications until both values are set, so no follower sees the new
    // filter with the old category. An absent category clears the earlier one.
    Qt::beginPropertyUpdateGroup();
    _filter = filter;
    _category = std::move(categoryName);
    Qt::endPropertyUpdateGroup();
}

void InventoryController::openItemsWith(InventoryFilter filter)
{
    setFilter(filter);
    setTab(InventoryTab::items);
}

void InventoryController::onSearchChanged(const QString &text)
{
    _searchText = text;
    // Starting a running timer begins the delay anew, so the query changes only after a pause in
    // typing.
    _searchDebounce.start();
}

QCoro::Task<std::optional<InventoryTxn>> InventoryController::stockIn(InventoryItem item, double quantity)
{
    // An empty result here means that no service was there to record the change.
    if (!_service)
        co_return std::nullopt;
    co_return co_await _service->applyChange(std::move(item), InventoryTxnType::stockIn, quantity);
}

QCoro::Task<std::optional<InventoryTxn>> InventoryController::stockOut(InventoryItem item, double quantity)
{
    if (!_service)
        co_return std::nullopt;
    co_return co_await _service->applyChange(std::move(item), InventoryTxnType::stockOut, quantity);
}

void InventoryController::quickChange(const InventoryItem &item, double delta)
{
    if (!_service)
        return;
    // The sign picks the type and the service gets the bare amount: -2.5 becomes a stock-out of
    // 2.5. A delta of 0 counts as stock-in.
    const InventoryTxnType type = delta >= 0 ? InventoryTxnType::stockIn : InventoryTxnType::stockOut;
    // The values are passed as parameters because a coroutine keeps its parameters in its own
    // frame, whereas captures would vanish with this temporary lambda at the first suspension. The
    // guarded pointer covers a service destroyed before the body runs.
    GuardedZone::spawn([](QPointer<InventoryService> service, InventoryItem item, InventoryTxnType type,
                          double quantity) -> QCoro::Task<void> {
        if (service)
            co_await service->applyChange(std::move(item), type, quantity);
    }(_service, item, type, std::abs(delta)));
}

QCoro::Task<bool> InventoryController::adjust(InventoryItem item, InventoryTxnType type,
                                              std::optional<QString> reason, double quantity)
{
    // An adjustment may be 0, the other types need more than 0. A NaN fails the first comparison
    // and is refused as well.
    const bool accepted = quantity >= 0 && (type == InventoryTxnType::adjustment || quantity != 0);
    if (!accepted) {
        tellInvalidQuantity();
        co_return false;
    }
    if (_service)
        co_await _service->applyChange(std::move(item), type, quantity, std::move(reason));
    // True reports that the input was accepted; the service's own result is not part of it.
    co_return true;
}

QCoro::Task<std::optional<InventoryTxn>>
InventoryController::recordWastage(InventoryItem item, double quantity, std::optional<QString> reason)
{
    if (!_service)
        co_return std::nullopt;
    // The reason is passed through trKey before it is stored, so the record holds the resulting
    // text and not the key. Without a given reason the selected one is used.
    const QString stored = trKey(reason.value_or(_wastageReason.value()));
    co_return co_await _service->applyChange(std::move(item), InventoryTxnType::wastage, quantity, stored);
}

QCoro::Task<bool> InventoryController::saveItem(std::optional<InventoryItem> editing, QString name,
                                                QString category, QString unit, double minimumQuantity,
                                                double openingQuantity, std::optional<double> costPrice,
                                                bool isActive)
{
    // The checks come before any write, and the first that fails tells the user and ends the call
    // with false.
    UserFeedback &feedback = UserFeedback::instance();
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        feedback.showMessage(trKey(QStringLiteral("invNameRequired")));
        co_return false;
    }
    if (openingQuantity < 0 || minimumQuantity < 0) {
        tellInvalidQuantity();
        co_return false;
    }
    const QString lowered = trimmed.toLower();
    const QList<InventoryItem> active = activeItems();
    // Case is ignored and only active items count: "rice" clashes with an active "Rice" but not
    // with an inactive one. The edited item is skipped, or it could not be saved under its own
    // name.
    const bool taken = std::any_of(active.begin(), active.end(), [&](const InventoryItem &other) {
        return (!editing || other.id != editing->id) && other.name.toLower() == lowered;
    });
    if (taken) {
        feedback.showMessage(u'"' + trimmed + QStringLiteral("\" ") +
                             trKey(QStringLiteral("invAlreadyExists")));
        co_return false;
    }
    if (!_service)
        co_return false;
    // Without an item to edit a new one is added. The opening quantity is used only on this path,
    // `isActive` only on the other.
    if (!editing) {
        const std::optional<InventoryItem> added =
            co_await _service->addItem(name, category, unit, minimumQuantity, costPrice, openingQuantity);
        co_return added.has_value();
    }
    // While editing, an absent price is passed on as a request to clear the stored one, not to
    // leave it alone.
    const bool clearCost = !costPrice.has_value();
    co_return co_await _service->updateItem(*editing, name, category, unit, minimumQuantity, costPrice,
                                            clearCost, isActive);
}

QCoro::Task<void> InventoryController::syncNow()
{
    // Unlike the background refresh, this is awaited by the caller and does not ask connectionUp
    // first.
    if (_service)
        co_await _service->syncNow();
}
