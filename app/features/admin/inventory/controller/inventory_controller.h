#pragma once
// The inventory page's state that is not stock data (tab, search, filters, sort, wastage reason, history
// type), the lists and counts derived from InventoryService for it, and the user's stock actions checked and
// handed to the service. Registered by an admin sign-in (or by the inventory page) and kept until sign-out,
// so the page reopens on the choices last made.
//
//   auto *page = Get::find<InventoryController>();
//   page->onSearchChanged("oil ");          // query becomes "oil" 200 ms after the last change
//   page->visibleItems();                    // searched, filtered, sorted
//   co_await page->adjust(item, InventoryTxnType::adjustment, std::nullopt, 0); // sets the stock to 0

#include "features/admin/inventory/controller/inventory_history_model.h"
#include "features/admin/inventory/controller/inventory_items_model.h"
#include "features/admin/inventory/controller/inventory_page_state.h"
#include "features/admin/inventory/controller/inventory_service.h"

#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QTimer>
#include <chrono>
#include <optional>
#include <qcorotask.h>

class SyncController;

class InventoryController : public QObject
{
    Q_OBJECT
public:
    struct Options {
        InventoryService *service = nullptr; // the registered one when none
        SyncController *sync = nullptr;      // the registered one when none
        std::chrono::milliseconds searchDelay{200};
    };
    explicit InventoryController(QObject *parent = nullptr);
    explicit InventoryController(Options options, QObject *parent = nullptr);
    ~InventoryController() override;

    void onClose();

    InventoryService *service() const { return _service; }

    InventoryTab tab() const { return _tab; }
    QString searchText() const { return _searchText; }
    QString query() const { return _query; }
    InventoryFilter filter() const { return _filter; }
    std::optional<QString> category() const { return _category; }
    InventorySort sort() const { return _sort; }
    void setSort(InventorySort sort) { _sort = sort; }
    bool showInactive() const { return _showInactive; }
    void setShowInactive(bool show) { _showInactive = show; }
    QString wastageReason() const { return _wastageReason; }
    void setWastageReason(const QString &key) { _wastageReason = key; }
    std::optional<InventoryTxnType> historyType() const { return _historyType; }
    void setHistoryType(std::optional<InventoryTxnType> type) { _historyType = type; }

    // Derived from the service at each read.
    QList<InventoryItem> activeItems() const;
    int totalItems() const { return int(activeItems().size()); }
    int lowStockCount() const;
    int outOfStockCount() const;
    QList<InventoryItem> attentionItems() const;
    QList<InventoryTxn> recentTxns(int count = 8) const;
    QList<InventoryItem> visibleItems() const;
    QList<InventoryTxn> historyTxns() const;
    // The item list of the current tab: the visible items, only active ones outside the Items tab.
    QList<InventoryItem> listedItems() const;
    InventorySyncBadge syncBadge() const;

    // The item list and the history as item models, kept equal to listedItems and historyTxns: a change of
    // one item or movement changes one row.
    InventoryItemsModel *listedItemsModel() { return &_listedItems; }
    InventoryHistoryModel *historyModel() { return &_history; }

    // Refreshes from the server when the connection is up.
    void onScreenOpened();
    void setTab(InventoryTab tab);
    void setFilter(InventoryFilter filter, std::optional<QString> categoryName = std::nullopt);
    // The overview's way into the Items tab with a stock filter and no category.
    void openItemsWith(InventoryFilter filter);
    void onSearchChanged(const QString &text);

    QCoro::Task<std::optional<InventoryTxn>> stockIn(InventoryItem item, double quantity);
    QCoro::Task<std::optional<InventoryTxn>> stockOut(InventoryItem item, double quantity);
    // One-tap change: stock in for a delta of 0 or more, stock out of its absolute value otherwise.
    void quickChange(const InventoryItem &item, double delta);
    // False (with a message) for a negative quantity, or 0 for anything but an adjustment.
    QCoro::Task<bool> adjust(InventoryItem item, InventoryTxnType type, std::optional<QString> reason,
                             double quantity);
    // The reason (a translation key or free text; none: the page's wastage reason) is stored translated.
    QCoro::Task<std::optional<InventoryTxn>> recordWastage(InventoryItem item, double quantity,
                                                           std::optional<QString> reason = std::nullopt);
    // Checks the name, the quantities and duplicates among active items, then adds or updates the item.
    QCoro::Task<bool> saveItem(std::optional<InventoryItem> editing, QString name, QString category,
                               QString unit, double minimumQuantity, double openingQuantity,
                               std::optional<double> costPrice, bool isActive);
    QCoro::Task<void> syncNow();

Q_SIGNALS:
    // Any of the page's choices changed.
    void stateChanged();
    // The service's lists or counts changed.
    void dataChanged();

private:
    bool connectionUp() const;
    InventoryItemCriteria criteria() const;
    void refreshInBackground();
    void updateListModels();

    QPointer<InventoryService> _service;
    QPointer<SyncController> _sync;
    QTimer _searchDebounce;
    QString _searchText;
    InventoryItemsModel _listedItems;
    InventoryHistoryModel _history;

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InventoryController, InventoryTab, _tab, InventoryTab::overview,
                                         &InventoryController::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY(InventoryController, QString, _query, &InventoryController::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InventoryController, InventoryFilter, _filter, InventoryFilter::all,
                                         &InventoryController::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY(InventoryController, std::optional<QString>, _category,
                               &InventoryController::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InventoryController, InventorySort, _sort, InventorySort::name,
                                         &InventoryController::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InventoryController, bool, _showInactive, false,
                                         &InventoryController::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InventoryController, QString, _wastageReason,
                                         QStringLiteral("invSpoiled"), &InventoryController::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY(InventoryController, std::optional<InventoryTxnType>, _historyType,
                               &InventoryController::stateChanged)
};
