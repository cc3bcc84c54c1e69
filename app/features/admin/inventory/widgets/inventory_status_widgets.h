#pragma once
// The small status controls of the stock page: an item's quantity, its stock badge, and the upload marker
// of an item or a movement.

#include "core/models/inventory/inventory_item.h"

#include <QWidget>

// The quantity in the unit's number format, red when out, amber when low, then the unit's symbol in grey.
QWidget *inventoryQuantityText(const InventoryItem &item, int pixelSize);
// "Inactive", "Out of Stock", "Low Stock" or none.
QWidget *inventoryStockBadge(const InventoryItem &item);
// "Conflict", "Not synced", "Pending" or none.
QWidget *inventorySyncMarker(InventorySyncState state, bool conflict = false);
