#pragma once
// Every SQL text of the local database, prepared once per connection. Nothing else builds SQL.
//
// Each store is a table of the same shape (created by local_db_schema.cpp): `key` (the record key), `value`
// (the record as JSON text) and index columns copied from the record when it is written, for ordering and
// filtering:
//   state       outbox `status`, stock transaction `syncStatus`
//   time        outbox `createdAt`, id-map `ts`, stock transaction `createdAt` (milliseconds)
//   seq         outbox and stock transaction `seq`
//   kind        outbox `type`
//   owner       outbox owner restaurant ("" when unknown)
//   depends_on  outbox `dependsOn`

#include "services/local_db_service/local_store.h"
#include "services/local_db_service/sqlite_db.h"

#include <array>

struct StoreStatements {
    SqliteStatement put;    // key, value, state, time, seq, kind, owner, depends_on
    SqliteStatement get;    // key -> value
    SqliteStatement remove; // key
    SqliteStatement keys;   // -> key, ascending
    SqliteStatement values; // -> value, by ascending key
    SqliteStatement clear;
};

class LocalDbStatements
{
public:
    // Prepares every statement on a connection whose tables exist (local_db_schema.h).
    explicit LocalDbStatements(SqliteConnection &connection);

    StoreStatements &store(LocalStore store) { return _stores[static_cast<size_t>(store)]; }

    SqliteStatement pendingOutbox;        // owner -> value, by seq
    SqliteStatement highestOutboxSeq;     // -> the highest seq of any outbox record (NULL when empty)
    SqliteStatement outboxStatusByClient; // owner -> key, state of pending and failed records
    SqliteStatement waitingBills;         // owner -> key, rowid of provisional orders with their record
    SqliteStatement outboxStateOf;        // owner, key -> state, as outboxStatusByClient lists it
    SqliteStatement waitingBillOf;        // owner, key -> rowid, as waitingBills lists it
    SqliteStatement dataVersion;          // -> a number that changes when another connection commits
    SqliteStatement totalChanges;         // -> the rows this connection has changed so far
    SqliteStatement pruneSyncedOutbox;    // cut-off time
    SqliteStatement pruneFailedOutbox;    // number kept
    SqliteStatement pruneIdMap;           // number kept
    SqliteStatement newestStockTxns;      // limit -> value
    SqliteStatement unsyncedStockTxns;    // -> value
    SqliteStatement pruneStockTxns;       // number kept
    SqliteStatement clearSentOutbox;      // sign-out: what already reached the backend
    SqliteStatement clearUnusedIdMap;
    SqliteStatement clearUnusedProvisionalOrders;
    SqliteStatement clearSentStockTxns;
    SqliteStatement deviceCounter;    // name -> value
    SqliteStatement setDeviceCounter; // name, value

private:
    std::array<StoreStatements, kAllLocalStores.size()> _stores;
};
