#pragma once
// The outbox record: one write waiting for the backend, stored in the store "outbox" under its clientId.
//
//   Json record = makeOutboxRecord(IdGen::next(), OutboxType::http, "table",
//                                  Json{{"method", "DELETE"}, {"path", "/api/table/42"}});
//   co_await LocalDatabaseService::instance().enqueueOutbox(record);
//
// Fields: clientId, type, entity, payload, status, createdAt, seq, retryCount, idempotencyKey, optional
// dependsOn, serverId, lastError, and the owner (ownerRestaurantId, ownerUserId) stamped at creation so
// that only the signed-in restaurant's records are sent.

#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>

struct OutboxId;

namespace OutboxType
{
inline constexpr auto manualBilling = "manual_billing";
inline constexpr auto orderStatus = "order_status";
inline constexpr auto http = "http";
inline constexpr auto inventoryItem = "inventory_item";
inline constexpr auto inventoryTxn = "inventory_txn";
} // namespace OutboxType

namespace OutboxStatus
{
inline constexpr auto pending = "pending";
inline constexpr auto failed = "failed";
inline constexpr auto synced = "synced";
} // namespace OutboxStatus

// A record that the outbox refuses (no clientId, an "http" target off the API origin, a method not allowed).
class OutboxRecordError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// Values named in an outbox update; an empty one is left as stored.
struct OutboxUpdate {
    std::optional<std::int64_t> retryCount;
    std::optional<QString> serverId;
    std::optional<QString> lastError;
};

// The two rows of a counter bill: its outbox record and its provisional order.
struct BillRows {
    Json outboxRecord;
    Json provisionalOrder;
};

// The device's numbers a counter bill takes: its outbox sequence number and its invoice sequence number.
struct BillNumbers {
    std::int64_t outboxSeq = 0;
    std::int64_t invoiceSeq = 0;
};

// A counter bill waiting for the backend: its client identifier and the version of its provisional order's
// row (a rewritten order takes a new one), with both rows when they were asked for.
struct WaitingBill {
    QString clientId;
    std::int64_t version = 0;
    std::optional<BillRows> rows;
};

// The waiting bills as of `stamp`. A whole answer lists every waiting bill; an answer of changes lists the
// bills added or rewritten since the stamp asked about (with their rows) and those gone. An answer of
// changes the store could not give (its knowledge of that stamp is gone) is whole with no bill.
struct WaitingBillChanges {
    std::uint64_t stamp = 0;
    bool whole = false;
    QList<WaitingBill> bills;
    QStringList gone;
};

struct OutboxOwner {
    QString restaurantId;
    QString userId;
};

// A fresh "pending" record with retryCount 0 and idempotencyKey = clientId. The owner is stamped by the
// store when the record is enqueued.
Json makeOutboxRecord(const OutboxId &id, const QString &type, const QString &entity, Json payload,
                      const std::optional<QString> &dependsOn = std::nullopt);

// True for GET, POST, PUT, PATCH or DELETE (any case) and a path that begins "/api/" or an absolute
// address on the API origin (same scheme, host and port as apiBaseUrl()).
bool isAllowedHttpTarget(const QString &method, const QString &path);

// Throws OutboxRecordError when the record cannot be stored.
void validateOutboxRecord(const Json &record);
