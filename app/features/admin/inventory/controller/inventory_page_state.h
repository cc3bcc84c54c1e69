#pragma once
// The choices of the inventory page and the lists derived from the stock book for them. Pure functions of
// their inputs, so the controller's derived values and their tests share one definition.

#include "core/models/inventory/inventory_item.h"
#include "core/models/inventory/inventory_txn.h"

#include <QList>
#include <QString>
#include <optional>

enum class InventoryTab { overview, items, stockIn, stockOut, wastage, history };
enum class InventoryFilter { all, low, out };
enum class InventorySort { name, quantity, recent };
enum class InventorySyncBadge { synced, syncing, pending, offline, failed };

// What narrows and orders the item lists.
struct InventoryItemCriteria {
    QString query; // trimmed and lower-cased; empty matches every item
    InventoryFilter filter = InventoryFilter::all;
    std::optional<QString> category; // exact match; none matches every category
    InventorySort sort = InventorySort::name;
    bool showInactive = false;
};

// The active items, in the given order.
QList<InventoryItem> activeInventoryItems(const QList<InventoryItem> &items);
// The active items that are low or out of stock, smallest quantity first.
QList<InventoryItem> inventoryAttentionItems(const QList<InventoryItem> &items);
// The items the criteria keep, in the criteria's order.
QList<InventoryItem> visibleInventoryItems(const QList<InventoryItem> &items,
                                           const InventoryItemCriteria &criteria);
// The movements of one type (none: every type) whose item name contains the query, in their order.
QList<InventoryTxn> filteredInventoryTxns(const QList<InventoryTxn> &txns,
                                          std::optional<InventoryTxnType> type, const QString &query);

// What the page's sync state is read from.
struct InventorySyncInputs {
    bool connectionUp = true;  // the application's connectivity
    bool appSyncing = false;   // the application-wide status is syncing
    bool serviceOnline = true; // the stock book's last read reached the backend
    bool refreshing = false;   // the stock book is reading the backend
    int pendingCount = 0;
    int failedCount = 0;
};
InventorySyncBadge inventorySyncBadge(const InventorySyncInputs &in);
