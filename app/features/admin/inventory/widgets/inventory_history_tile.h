#pragma once
// One stock movement as a row of the history: type icon, item name, change, time and reason, conflict
// note, and the upload marker. Compact on the overview.

#include "core/models/inventory/inventory_txn.h"

#include <QWidget>

QWidget *inventoryHistoryTile(const InventoryTxn &txn, bool compact);
