#pragma once
// The outbox records of the stock book (entity "inventory"), with the record fields in the outbox's order.
//
// "inventory_txn":  payload {body: the movement's request form}; the record's clientId is the movement's id.
// "inventory_item": payload {method: "POST", itemClientId, body: {clientId, ...details}} for a new item
//                   (the record's clientId is the item's id), or {method: "PUT", itemClientId, body: details}
//                   for a changed one (a fresh clientId of its own).

#include "core/models/inventory/inventory_item.h"
#include "core/models/inventory/inventory_txn.h"
#include "services/storage_service/id_gen.h"

Json inventoryTxnRecord(const OutboxId &id, const InventoryTxn &txn);
Json newInventoryItemRecord(const OutboxId &id, const InventoryItem &item);
Json changedInventoryItemRecord(const OutboxId &id, const InventoryItem &item);
