/*
 * Converts single JSON values to and from the date, movement type and sync state fields of the
 * stock records. The field tables name these rules; a value of the wrong kind throws, except for
 * the sync state, which falls back to its default.
 */
#include "core/models/inventory/inventory_json_rules.h"

namespace json_rules
{

namespace
{

QString textOf(JsonView value)
{
    const std::string_view text = value.string();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void ReadableLocalDate::read(JsonView value, QDateTime &out) const
{
    if (!value.isString())
        throwTypeError(value, "an ISO-8601 date text");
    if (const auto parsed = parseIsoDateTime(value.string()))
        out = parsed->toLocalTime();
}

void EpochMillis::read(JsonView value, QDateTime &out) const
{
    out = QDateTime::fromMSecsSinceEpoch(readTruncatedInteger(value));
}

void TxnTypeRule::read(JsonView value, InventoryTxnType &out) const
{
    if (!value.isString())
        throwTypeError(value, "a movement type text");
    out = InventoryTxnTypeX::fromApi(textOf(value));
}

Json TxnTypeRule::write(InventoryTxnType value) const
{
    return Json(InventoryTxnTypeX::apiValue(value).toStdString());
}

void SyncStateRule::read(JsonView value, InventorySyncState &out) const
{
    // The kind is tested first so that a number or an object becomes synced without reaching
    // textOf, which reads the value as a string.
    out = value.isString() ? inventorySyncStateFrom(textOf(value)) : InventorySyncState::synced;
}

Json SyncStateRule::write(InventorySyncState value) const
{
    return Json(inventorySyncStateName(value).toStdString());
}

} // namespace json_rules
