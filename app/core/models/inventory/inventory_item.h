#pragma once
// One stock item of the stock book, in three forms:
// - local (`fromJson`/`toJson`), the map kept in the store "stock_items": id, name, category, unit,
//   currentQuantity, serverQuantity, minimumQuantity, costPrice, isActive, createdAt, updatedAt (ISO-8601
//   local time), syncStatus;
// - server (`fromServer`), one element of the backend's item list: clientId is the id, its currentQuantity
//   is both quantities, and the record is synced;
// - request (`toApiDetails`), the body of creating and changing an item: name, category, unit,
//   minimumQuantity, costPrice, isActive (the quantities travel as movements, never with the details).
// A date that is missing or does not parse reads as the time of reading.

#include "core/models/inventory/inventory_txn_type.h"
#include "core/models/inventory/inventory_unit.h"
#include "core/models/json_value.h"

#include <QDateTime>
#include <QString>
#include <optional>

struct InventoryItem {
    QString id; // the client identifier; required
    QString name;
    QString category = QStringLiteral("General");
    QString unit = QStringLiteral("piece");
    double currentQuantity = 0; // the server's quantity with this device's pending movements applied
    double serverQuantity = 0;  // the last quantity the server reported
    double minimumQuantity = 0; // low-stock threshold; 0 means none
    std::optional<double> costPrice;
    bool isActive = true;
    QDateTime createdAt;
    QDateTime updatedAt;
    InventorySyncState syncStatus = InventorySyncState::synced;

    static InventoryItem fromJson(JsonView json);
    Json toJson() const;
    static InventoryItem fromServer(JsonView json);
    Json toApiDetails() const;

    const InventoryUnit &unitInfo() const { return InventoryUnit::of(unit); }
    // Above 0 and at most a threshold that is set.
    bool isLowStock() const
    {
        return currentQuantity > 0 && minimumQuantity > 0 && currentQuantity <= minimumQuantity;
    }
    bool isOutOfStock() const { return currentQuantity <= 0; }

    bool operator==(const InventoryItem &) const = default;
};
