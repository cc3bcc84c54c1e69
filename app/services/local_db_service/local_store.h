#pragma once
// The eight stores of the local database, in their fixed order. Each is one table named after the store;
// table names come only from this list, never from outside text.

#include <array>

enum class LocalStore {
    inventory, // the general response cache (the name is historical)
    analytics,
    syncQueue,
    outbox,
    idMap,
    provisionalOrders,
    stockItems,
    stockTxns,
};

inline constexpr std::array kAllLocalStores{
    LocalStore::inventory, LocalStore::analytics,         LocalStore::syncQueue,  LocalStore::outbox,
    LocalStore::idMap,     LocalStore::provisionalOrders, LocalStore::stockItems, LocalStore::stockTxns};

// "inventory", "analytics", "sync_queue", "outbox", "id_map", "provisional_orders", "stock_items",
// "stock_txns"
const char *storeName(LocalStore store);
