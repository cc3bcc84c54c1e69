#pragma once
// The one-tap quantity buttons of an item card: which amounts a card offers in each list of the page, and
// what a tap records.
//
//   inventoryStepsFor(kgItem, InventoryListMode::items);  // -1 kg, -500g, +500g, +1 kg

#include "core/models/inventory/inventory_item.h"

#include <QList>
#include <QString>

class InventoryController;

enum class InventoryListMode { items, stockIn, stockOut, wastage };

QString inventoryListModeName(InventoryListMode mode);

struct InventoryStepAction {
    QString label;
    double amount = 0;   // signed, in the item's unit
    bool danger = false; // takes stock away

    bool operator==(const InventoryStepAction &) const = default;
};

QList<InventoryStepAction> inventoryStepsFor(const InventoryItem &item, InventoryListMode mode);
// Inactive items take no step; out-of-stock items take none that removes stock.
bool inventoryStepEnabled(const InventoryItem &item, const InventoryStepAction &action);
// Records the step's movement without waiting for it.
void onInventoryStep(InventoryController &controller, const InventoryItem &item, InventoryListMode mode,
                     const InventoryStepAction &action);
