#pragma once
// One stock movement, in three forms:
// - local (`fromJson`/`toJson`), the map kept in the store "stock_txns": id, inventoryItemId, itemName,
//   type, quantity, unit, previousQuantity, newQuantity, reason, createdAt, updatedAt (integer milliseconds
//   since the epoch, by which the store sorts), syncStatus, deviceId, seq, conflict, conflictNote;
// - server (`fromServer`), one element of the backend's movement list: clientId is the id, itemClientId the
//   item, clientCreatedAt (else the server's createdAt, else the time of reading) the creation time; the
//   record is synced with seq 0;
// - request (`toApi`), the body of an upload: clientId, itemClientId, type, quantity, unit,
//   previousQuantity, newQuantity, reason (only when not empty), deviceId, clientCreatedAt (UTC).

#include "core/models/inventory/inventory_txn_type.h"
#include "core/models/inventory/inventory_unit.h"
#include "core/models/json_value.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

struct InventoryTxn {
    QString id;              // the movement's client identifier; required
    QString inventoryItemId; // the item moved; required
    QString itemName;
    InventoryTxnType type = InventoryTxnType::adjustment;
    double quantity = 0; // never negative; for an adjustment the difference between old and new
    QString unit = QStringLiteral("piece");
    double previousQuantity = 0;
    double newQuantity = 0;
    std::optional<QString> reason;
    QDateTime createdAt = QDateTime::fromMSecsSinceEpoch(0);
    QDateTime updatedAt = QDateTime::fromMSecsSinceEpoch(0);
    InventorySyncState syncStatus = InventorySyncState::synced;
    std::optional<QString> deviceId;
    std::int64_t seq = 0; // the device's outbox sequence number; 0 for movements read from the server
    bool conflict = false;
    std::optional<QString> conflictNote;

    static InventoryTxn fromJson(JsonView json);
    Json toJson() const;
    static InventoryTxn fromServer(JsonView json);
    Json toApi() const;

    const InventoryUnit &unitInfo() const { return InventoryUnit::of(unit); }
    // The history line: "+2 kg", "Wastage -250g", "Adjustment 5 kg → 7.25 kg", "Opening stock +24 pcs".
    QString changeLabel() const;

    bool operator==(const InventoryTxn &) const = default;
};
