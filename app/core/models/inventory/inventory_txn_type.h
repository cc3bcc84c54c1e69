#pragma once
// The kinds of stock movement and the upload state of a stock record.
//
//   InventoryTxnTypeX::apiValue(InventoryTxnType::wastage); // "WASTAGE"
//   InventoryTxnTypeX::sign(InventoryTxnType::stockOut);    // -1
//   InventoryTxnTypeX::fromApi("stock_in");                 // adjustment: the match is exact

#include <QString>

enum class InventoryTxnType { stockIn, stockOut, wastage, adjustment, openingStock };

struct InventoryTxnTypeX {
    // "STOCK_IN", "STOCK_OUT", "WASTAGE", "ADJUSTMENT", "OPENING_STOCK".
    static QString apiValue(InventoryTxnType type);
    // +1 for stock coming in, -1 for stock going out, 0 for an adjustment to an exact count.
    static int sign(InventoryTxnType type);
    // The type whose API value equals the text exactly; any other text gives adjustment.
    static InventoryTxnType fromApi(const QString &text);
};

// Whether a stock record still waits for the backend. Written by name.
enum class InventorySyncState { synced, pending, failed };

QString inventorySyncStateName(InventorySyncState state);
// The state whose name equals the text exactly; any other text gives synced.
InventorySyncState inventorySyncStateFrom(const QString &name);
