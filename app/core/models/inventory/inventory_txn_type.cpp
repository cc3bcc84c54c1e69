/*
 * Translates movement types and sync states to their texts and back through two constant tables.
 * Going from value to text indexes a table directly, while going from text to value scans it and
 * falls back to a default.
 */
#include "core/models/inventory/inventory_txn_type.h"

#include <array>

namespace
{

struct TypeRow {
    InventoryTxnType type;
    const char *apiValue;
    int sign;
};

// Row order must follow the enum's declaration, because rowOf uses the enum's value as the index:
// wastage has the value 2 and must stay the third row.
constexpr std::array kTypes{
    TypeRow{InventoryTxnType::stockIn, "STOCK_IN", +1},
    TypeRow{InventoryTxnType::stockOut, "STOCK_OUT", -1},
    TypeRow{InventoryTxnType::wastage, "WASTAGE", -1},
    TypeRow{InventoryTxnType::adjustment, "ADJUSTMENT", 0},
    TypeRow{InventoryTxnType::openingStock, "OPENING_STOCK", +1},
};

const TypeRow &rowOf(InventoryTxnType type)
{
    return kTypes[static_cast<std::size_t>(type)];
}

// The position is the state's numeric value in both directions: pending is 1, and finding
// "pending" at index 1 casts back to it.
constexpr std::array kSyncStateNames{"synced", "pending", "failed"};

} // namespace

QString InventoryTxnTypeX::apiValue(InventoryTxnType type)
{
    return QString::fromLatin1(rowOf(type).apiValue);
}

int InventoryTxnTypeX::sign(InventoryTxnType type)
{
    return rowOf(type).sign;
}

InventoryTxnType InventoryTxnTypeX::fromApi(const QString &text)
{
    for (const TypeRow &row : kTypes)
        if (text == QLatin1String(row.apiValue))
            return row.type;
    return InventoryTxnType::adjustment;
}

QString inventorySyncStateName(InventorySyncState state)
{
    return QString::fromLatin1(kSyncStateNames[static_cast<std::size_t>(state)]);
}

InventorySyncState inventorySyncStateFrom(const QString &name)
{
    for (std::size_t i = 0; i < kSyncStateNames.size(); ++i)
        if (name == QLatin1String(kSyncStateNames[i]))
            return static_cast<InventorySyncState>(i);
    return InventorySyncState::synced;
}
