#pragma once
// The overview tab: four counters (total, low, out of stock, pending upload), the items that need
// attention and the latest movements, each with a way into the matching tab. Built from the controller's
// current values; the page's live area builds it again when they change.

#include <QWidget>

class InventoryController;

QWidget *inventoryOverviewDesktop(InventoryController &controller);
// `bottomRoom`: the free space under the last card, so it can scroll clear of a floating button.
QWidget *inventoryOverviewMobile(InventoryController &controller, int bottomRoom);
