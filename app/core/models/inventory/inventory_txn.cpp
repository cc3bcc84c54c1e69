/*
 * Maps a stock movement between its struct and three JSON forms, and words it for the history
 * list. Each form has its own constant field table, and the generic record reader and writer walk
 * that table, so a key is added or renamed there and not in the methods. Only the server's dates
 * are read by hand, because they fall back on one another.
 */
#include "core/models/inventory/inventory_txn.h"

#include "core/models/inventory/inventory_json_rules.h"
#include "core/models/json_rules_extra.h"
#include "core/utils/clock.h"

using namespace json_rules;

namespace
{

// Shared by all three tables, so the key names and rules of the quantities are the same in the
// store, in the server's answer and in the upload.
constexpr auto kMovement = std::tuple{
    field(&InventoryTxn::type, "type", txnType),
    field(&InventoryTxn::quantity, "quantity", money),
    field(&InventoryTxn::unit, "unit", text),
    field(&InventoryTxn::previousQuantity, "previousQuantity", money),
    field(&InventoryTxn::newQuantity, "newQuantity", money),
};

constexpr auto kTxnLocalFields = std::tuple_cat(
    std::tuple{field(&InventoryTxn::id, "id", text).required(),
               field(&InventoryTxn::inventoryItemId, "inventoryItemId", text).required(),
               field(&InventoryTxn::itemName, "itemName", text)},
    kMovement,
    std::tuple{field(&InventoryTxn::reason, "reason", text),
               field(&InventoryTxn::createdAt, "createdAt", epochMillis),
               field(&InventoryTxn::updatedAt, "updatedAt", epochMillis),
               field(&InventoryTxn::syncStatus, "syncStatus", syncState),
               field(&InventoryTxn::deviceId, "deviceId", text), field(&InventoryTxn::seq, "seq", integer),
               field(&InventoryTxn::conflict, "conflict", flag),
               field(&InventoryTxn::conflictNote, "conflictNote", text)});

// Has no entries for syncStatus and seq, which therefore keep the struct's defaults, nor for the
// dates, which fromServer fills in afterwards.
constexpr auto kTxnServerFields = std::tuple_cat(
    std::tuple{field(&InventoryTxn::id, "clientId", text).required(),
               field(&InventoryTxn::inventoryItemId, "itemClientId", text).required(),
               field(&InventoryTxn::itemName, "itemName", text)},
    kMovement,
    std::tuple{field(&InventoryTxn::reason, "reason", text), field(&InventoryTxn::deviceId, "deviceId", text),
               field(&InventoryTxn::conflict, "conflict", flag),
               field(&InventoryTxn::conflictNote, "conflictNote", text)});

bool hasReason(const InventoryTxn &txn)
{
    // Tested for the upload only; the local table writes the reason without this condition.
    return txn.reason && !txn.reason->isEmpty();
}

// clientCreatedAt is computed from createdAt when writing. Converting it to UTC first makes the
// text end in "Z", so its meaning does not depend on the device's time zone.
constexpr auto kApiFields = std::tuple_cat(
    std::tuple{field(&InventoryTxn::id, "clientId", text),
               field(&InventoryTxn::inventoryItemId, "itemClientId", text)},
    kMovement,
    std::tuple{writtenWhen(&hasReason, field(&InventoryTxn::reason, "reason", text)),
               field(&InventoryTxn::deviceId, "deviceId", text),
               derived(
                   "clientCreatedAt", [](const InventoryTxn &txn) { return txn.createdAt.toUTC(); }, date)});

// An ISO-8601 date of the server's map, converted to local time; none when missing or unreadable.
std::optional<QDateTime> serverDate(JsonView json, std::string_view key)
{
    std::optional<DateTime> parsed;
    readKey(json, key, lenientDate, parsed);
    return parsed ? std::optional<QDateTime>(parsed->toLocalTime()) : std::nullopt;
}

} // namespace

JSON_RECORD(InventoryTxn, kTxnLocalFields)

InventoryTxn InventoryTxn::fromServer(JsonView json)
{
    InventoryTxn txn = readRecord<InventoryTxn>(json, kTxnServerFields);
    const auto created = serverDate(json, "clientCreatedAt");
    txn.createdAt = created ? *created : serverDate(json, "createdAt").value_or(AppClock::now());
    // createdAt must be settled before this line, since it stands in for a missing updatedAt.
    txn.updatedAt = serverDate(json, "updatedAt").value_or(txn.createdAt);
    return txn;
}

Json InventoryTxn::toApi() const
{
    return writeRecord(*this, kApiFields);
}

QString InventoryTxn::changeLabel() const
{
    const InventoryUnit &u = unitInfo();
    switch (type) {
    case InventoryTxnType::stockIn:
    case InventoryTxnType::stockOut:
        // The stored quantity has no sign, so the type supplies it: a stockOut of 2 kg gives -1 *
        // 2 and the label "-2 kg".
        return u.formatSigned(InventoryTxnTypeX::sign(type) * quantity);
    case InventoryTxnType::wastage:
        return QStringLiteral("Wastage ") + u.formatSigned(-quantity);
    case InventoryTxnType::adjustment:
        // Uses format rather than formatAmount, so both sides stay in the main unit: 0.5 kg reads
        // "0.5 kg" here, not "500g".
        return QStringLiteral("Adjustment ") + u.format(previousQuantity) + QStringLiteral(" → ") +
               u.format(newQuantity);
    case InventoryTxnType::openingStock:
        return QStringLiteral("Opening stock ") + u.formatSigned(quantity);
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn about
    // an enumerator that the switch does not handle.
    return {};
}
