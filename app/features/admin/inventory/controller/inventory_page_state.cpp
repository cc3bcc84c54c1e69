/*
 * Turns the stock lists and the page's choices into what is shown, without keeping any state:
 * results are new lists or a badge, and the input lists stay untouched. The attention list and the
 * visible list are filtered first and then ordered by one shared stable sort, while active items
 * and movements keep their incoming order. Text is compared against lower-cased fields, so the
 * caller has to supply the query in lower case.
 */
#include "features/admin/inventory/controller/inventory_page_state.h"

#include <algorithm>

namespace
{

bool matchesFilter(const InventoryItem &item, InventoryFilter filter)
{
    switch (filter) {
    case InventoryFilter::all:
        return true;
    case InventoryFilter::low:
        return item.isLowStock();
    case InventoryFilter::out:
        return item.isOutOfStock();
    }
    // Reached only for a value outside the enumerators, such as one made by a cast; it then hides
    // nothing.
    return true;
}

bool matchesQuery(const InventoryItem &item, const QString &query)
{
    // Only the fields are lower-cased: "milk" finds "Milk", but a query of "Milk" would find
    // neither.
    return query.isEmpty() || item.name.toLower().contains(query) || item.category.toLower().contains(query);
}

// Equal keys keep their incoming order, so in a list already sorted by name two items with
// quantity 3 stay in name order.
void sortItems(QList<InventoryItem> &items, InventorySort sort)
{
    switch (sort) {
    case InventorySort::name:
        std::stable_sort(items.begin(), items.end(), [](const InventoryItem &a, const InventoryItem &b) {
            return a.name.toLower() < b.name.toLower();
        });
        return;
    case InventorySort::quantity:
        std::stable_sort(items.begin(), items.end(), [](const InventoryItem &a, const InventoryItem &b) {
            return a.currentQuantity < b.currentQuantity;
        });
        return;
    case InventorySort::recent:
        std::stable_sort(items.begin(), items.end(), [](const InventoryItem &a, const InventoryItem &b) {
            return a.updatedAt > b.updatedAt;
        });
        return;
    }
}

} // namespace

QList<InventoryItem> activeInventoryItems(const QList<InventoryItem> &items)
{
    QList<InventoryItem> active;
    std::copy_if(items.begin(), items.end(), std::back_inserter(active),
                 [](const InventoryItem &item) { return item.isActive; });
    return active;
}

QList<InventoryItem> inventoryAttentionItems(const QList<InventoryItem> &items)
{
    QList<InventoryItem> attention;
    for (const InventoryItem &item : items)
        if (item.isActive && (item.isLowStock() || item.isOutOfStock()))
            attention.append(item);
    sortItems(attention, InventorySort::quantity);
    return attention;
}

QList<InventoryItem> visibleInventoryItems(const QList<InventoryItem> &items,
                                           const InventoryItemCriteria &criteria)
{
    QList<InventoryItem> kept;
    for (const InventoryItem &item : items) {
        // The category is compared as stored, neither trimmed nor lower-cased: "Dairy" does not
        // keep an item filed under "dairy".
        if ((item.isActive || criteria.showInactive) && matchesQuery(item, criteria.query) &&
            (!criteria.category || *criteria.category == item.category) &&
            matchesFilter(item, criteria.filter))
            kept.append(item);
    }
    sortItems(kept, criteria.sort);
    return kept;
}

QList<InventoryTxn> filteredInventoryTxns(const QList<InventoryTxn> &txns,
                                          std::optional<InventoryTxnType> type, const QString &query)
{
    QList<InventoryTxn> kept;
    for (const InventoryTxn &txn : txns)
        if ((!type || *type == txn.type) && (query.isEmpty() || txn.itemName.toLower().contains(query)))
            kept.append(txn);
    return kept;
}

// The first condition that holds decides, so the order of the tests is the precedence. With 2
// pending and 1 failed the badge is syncing or pending; the failure shows only once nothing is
// pending and no refresh runs.
InventorySyncBadge inventorySyncBadge(const InventorySyncInputs &in)
{
    if (!in.connectionUp || !in.serviceOnline)
        return InventorySyncBadge::offline;
    if (in.pendingCount > 0 && in.appSyncing)
        return InventorySyncBadge::syncing;
    // A refresh only reads, so it does not count as syncing while changes wait: 1 pending with
    // appSyncing false falls through to pending.
    if (in.refreshing && in.pendingCount == 0)
        return InventorySyncBadge::syncing;
    if (in.pendingCount > 0)
        return InventorySyncBadge::pending;
    return in.failedCount == 0 ? InventorySyncBadge::synced : InventorySyncBadge::failed;
}
