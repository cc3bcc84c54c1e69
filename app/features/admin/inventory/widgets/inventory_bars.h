#pragma once
// The controls around the stock page's lists: tab, stock filter, wastage reason and history type chips,
// the search field and sort menu, the sync chip with "Sync Now", the offline banner and the empty-list
// placeholder. Each reads the controller when built; the chip rows and chips are rebuilt by their owner's
// live area.

#include <QWidget>

class InventoryController;

QWidget *inventoryTabChips(InventoryController &controller);
QWidget *inventoryFilterChips(InventoryController &controller);
QWidget *inventoryWastageReasonBar(InventoryController &controller);
QWidget *inventoryHistoryFilter(InventoryController &controller);
// The search field bound to the controller's search text (kept across rebuilds of the lists).
QWidget *inventorySearchField(InventoryController &controller);
QWidget *inventorySortButton(InventoryController &controller);
QWidget *inventorySyncChip(InventoryController &controller);
QWidget *inventoryOfflineBanner(InventoryController &controller);
QWidget *inventoryEmptyItems(InventoryController &controller);
// A row of chips that scrolls sideways when it does not fit.
QWidget *inventoryChipRow(const QList<QWidget *> &chips, bool wrap = false);
