#pragma once
// How the server's stock data meets this device's changes that have not been uploaded yet. The quantity
// shown for an item is always the server's last quantity with this device's pending movements replayed.

#include "core/models/inventory/inventory_item.h"
#include "core/models/inventory/inventory_txn.h"

#include <QList>
#include <QStringList>

struct ItemMerge {
    QList<InventoryItem> items; // server order, then local items the server does not know yet
    QStringList removedIds;     // stored items to delete: synced items the server no longer lists
};

// A stored item waiting for upload wins over the server's copy, taking only its quantity; a stored item the
// server does not list stays when it is pending or failed and goes when it is synced.
ItemMerge mergeServerItems(const QList<InventoryItem> &server, const QList<InventoryItem> &stored);

// Sets every item's currentQuantity: its serverQuantity with its pending movements (oldest first) applied.
// An adjustment sets the quantity; any other movement adds its signed quantity, never below 0.
void recomputeQuantities(QList<InventoryItem> &items, const QList<InventoryTxn> &pendingOldestFirst);

// The stored movement after the server's copy of it: a pending one is kept as it is; any other keeps its own
// fields, takes the server's quantities and conflict, and becomes synced. Without a stored one, the server's.
// A stored movement without a name takes the server's.
InventoryTxn mergeServerTxn(const std::optional<InventoryTxn> &stored, const InventoryTxn &server);

// A movement the server lists without a name takes the name of its item among `items`; a named one, or one
// of an item not among them, stays as it is. The history shows every movement under its item's name.
void nameFromItems(InventoryTxn &txn, const QList<InventoryItem> &items);

// Items by name compared in lower case.
void sortItemsByName(QList<InventoryItem> &items);
