#pragma once
// The small status controls of the stock page: an item's quantity, its stock badge, and the upload marker
// of an item or a movement.

#include "core/models/inventory/inventory_item.h"

#include <QWidget>

class QObject;

// The quantity in the unit's number format, red when out, amber when low, then the unit's symbol in grey.
// When `shownBy` (the page's controller) last showed the item with another quantity, the new number scales
// in over 150 ms.
QWidget *inventoryQuantityText(const InventoryItem &item, int pixelSize, QObject &shownBy);
inline constexpr int kInventoryQuantityScaleMs = 150;
// "Inactive", "Out of Stock", "Low Stock" or none.
QWidget *inventoryStockBadge(const InventoryItem &item);
// "Conflict", "Not synced", "Pending" or none.
QWidget *inventorySyncMarker(InventorySyncState state, bool conflict = false);
