/*
 * Maps each store to its table name; the results are string literals, so no caller frees them.
 */
#include "services/local_db_service/local_store.h"

const char *storeName(LocalStore store)
{
    switch (store) {
    case LocalStore::inventory:
        return "inventory";
    case LocalStore::analytics:
        return "analytics";
    case LocalStore::syncQueue:
        return "sync_queue";
    case LocalStore::outbox:
        return "outbox";
    case LocalStore::idMap:
        return "id_map";
    case LocalStore::provisionalOrders:
        return "provisional_orders";
    case LocalStore::stockItems:
        return "stock_items";
    case LocalStore::stockTxns:
        return "stock_txns";
    }
    // Reached only by a value cast from outside the enumerators.
    return "inventory";
}
