/*
 * Joins lists and movements in memory, without reading or writing storage. A pending item leaves
 * mergeServerItems with a new serverQuantity beside its old currentQuantity, so
 * recomputeQuantities has to run on the merged list before its quantities are shown.
 */
#include "features/admin/inventory/controller/inventory_merge.h"

#include "core/models/inventory/inventory_unit.h"

#include <QHash>
#include <QSet>
#include <algorithm>

ItemMerge mergeServerItems(const QList<InventoryItem> &server, const QList<InventoryItem> &stored)
{
    // The pointers lead into `stored`, which must stay unchanged until the merge is done.
    QHash<QString, const InventoryItem *> storedById;
    for (const InventoryItem &item : stored)
        storedById.insert(item.id, &item);

    ItemMerge merge;
    QSet<QString> kept;
    for (const InventoryItem &serverItem : server) {
        kept.insert(serverItem.id);
        const InventoryItem *local = storedById.value(serverItem.id);
        // Only a pending item wins here; a failed one that the server lists is replaced by the
        // server's copy.
        if (local && local->syncStatus == InventorySyncState::pending) {
            InventoryItem item = *local;
            item.serverQuantity = serverItem.serverQuantity;
            merge.items.append(item);
        } else {
            merge.items.append(serverItem);
        }
    }
    for (const InventoryItem &item : stored) {
        if (kept.contains(item.id))
            continue;
        // An unsynced item may never have reached the server, so its absence there is no sign that
        // it was deleted.
        if (item.syncStatus != InventorySyncState::synced) {
            merge.items.append(item);
            kept.insert(item.id);
        } else {
            merge.removedIds.append(item.id);
        }
    }
    return merge;
}

void recomputeQuantities(QList<InventoryItem> &items, const QList<InventoryTxn> &pendingOldestFirst)
{
    QHash<QString, double> quantities;
    for (const InventoryItem &item : items)
        quantities.insert(item.id, item.serverQuantity);
    // The order matters because of the floor at 0: from 5, a movement of 8 with sign -1 gives 0
    // and then one of 2 with sign 1 gives 2, while the other way round the result is 0.
    for (const InventoryTxn &txn : pendingOldestFirst) {
        const auto it = quantities.find(txn.inventoryItemId);
        if (it == quantities.end())
            continue;
        // An adjustment replaces whatever the earlier movements gave, and it is read from
        // newQuantity, not from quantity.
        if (txn.type == InventoryTxnType::adjustment)
            *it = roundQty(txn.newQuantity);
        else
            *it = roundQty(std::max(0.0, *it + InventoryTxnTypeX::sign(txn.type) * txn.quantity));
    }
    for (InventoryItem &item : items)
        item.currentQuantity = quantities.value(item.id);
}

InventoryTxn mergeServerTxn(const std::optional<InventoryTxn> &stored, const InventoryTxn &server)
{
    if (!stored)
        return server;
    InventoryTxn merged = *stored;
    // Done before the pending check, so a pending movement without a name gets one too.
    if (merged.itemName.trimmed().isEmpty())
        merged.itemName = server.itemName;
    if (merged.syncStatus == InventorySyncState::pending)
        return merged;
    merged.previousQuantity = server.previousQuantity;
    merged.newQuantity = server.newQuantity;
    merged.conflict = server.conflict;
    merged.conflictNote = server.conflictNote;
    merged.syncStatus = InventorySyncState::synced;
    return merged;
}

void nameFromItems(InventoryTxn &txn, const QList<InventoryItem> &items)
{
    if (!txn.itemName.trimmed().isEmpty())
        return;
    for (const InventoryItem &item : items)
        if (item.id == txn.inventoryItemId) {
            txn.itemName = item.name;
            return;
        }
}

void sortItemsByName(QList<InventoryItem> &items)
{
    // Names that differ only in case compare as equal and keep the order they had.
    std::stable_sort(items.begin(), items.end(), [](const InventoryItem &a, const InventoryItem &b) {
        return a.name.toLower() < b.name.toLower();
    });
}
