#pragma once
// Field rules of the stock records (see json_read.h for the common ones).
//
//   readableLocalDate  QDateTime           ISO-8601 text converted to local time; text that does not parse
//                                          leaves the field as it is (the time of reading); other kinds fail
//   epochMillis        QDateTime           integer milliseconds since the epoch, read as local time; a
//                                          floating-point number is cut toward zero
//   txnType            InventoryTxnType    its API value; unknown text gives adjustment; other kinds fail
//   syncState          InventorySyncState  its name; anything else gives synced; never fails

#include "core/models/inventory/inventory_txn_type.h"
#include "core/models/json_read.h"

namespace json_rules
{

struct ReadableLocalDate {
    void read(JsonView value, QDateTime &out) const;
    Json write(const QDateTime &value) const { return localDate.write(value); }
};

struct EpochMillis {
    void read(JsonView value, QDateTime &out) const;
    Json write(const QDateTime &value) const { return Json(value.toMSecsSinceEpoch()); }
};

struct TxnTypeRule {
    void read(JsonView value, InventoryTxnType &out) const;
    Json write(InventoryTxnType value) const;
};

struct SyncStateRule {
    void read(JsonView value, InventorySyncState &out) const;
    Json write(InventorySyncState value) const;
};

inline constexpr ReadableLocalDate readableLocalDate{};
inline constexpr EpochMillis epochMillis{};
inline constexpr TxnTypeRule txnType{};
inline constexpr SyncStateRule syncState{};

} // namespace json_rules
