/*
 * Reads and writes stock items in three JSON shapes: the local record, the server's record and the
 * details sent to the API. Each shape is a field table built from shared groups, so a field added
 * to a group appears in each shape that uses it. Both readers go through one helper that fills in
 * default dates first.
 */
#include "core/models/inventory/inventory_item.h"

#include "core/models/inventory/inventory_json_rules.h"
#include "core/utils/clock.h"

using namespace json_rules;

namespace
{

constexpr auto kNaming = std::tuple{
    field(&InventoryItem::name, "name", text),
    field(&InventoryItem::category, "category", text),
    field(&InventoryItem::unit, "unit", text),
};

constexpr auto kLimits = std::tuple{
    field(&InventoryItem::minimumQuantity, "minimumQuantity", money),
    field(&InventoryItem::costPrice, "costPrice", money),
    field(&InventoryItem::isActive, "isActive", boolean),
};

constexpr auto kDates = std::tuple{
    field(&InventoryItem::createdAt, "createdAt", readableLocalDate),
    field(&InventoryItem::updatedAt, "updatedAt", readableLocalDate),
};

// The local shape round-trips through fromJson and toJson, and alone carries the server quantity
// and sync status.
constexpr auto kItemLocalFields =
    std::tuple_cat(std::tuple{field(&InventoryItem::id, "id", text).required()}, kNaming,
                   std::tuple{field(&InventoryItem::currentQuantity, "currentQuantity", money),
                              field(&InventoryItem::serverQuantity, "serverQuantity", money)},
                   kLimits, kDates, std::tuple{field(&InventoryItem::syncStatus, "syncStatus", syncState)});

// The server's "clientId" becomes the local id and is required.
constexpr auto kItemServerFields = std::tuple_cat(
    std::tuple{field(&InventoryItem::id, "clientId", text).required()}, kNaming,
    std::tuple{field(&InventoryItem::currentQuantity, "currentQuantity", money)}, kLimits, kDates);

// Leaves out the id, quantities, dates and sync status, so an edit of the details does not send a
// stock figure.
constexpr auto kApiDetailFields = std::tuple_cat(kNaming, kLimits);

// A record whose dates are the time of reading until the map says otherwise.
InventoryItem readAt(JsonView json, const auto &fields)
{
    InventoryItem item;
    // One clock reading serves both dates, so they are equal when neither is given.
    item.createdAt = item.updatedAt = AppClock::now();
    readFields(json, fields, item);
    return item;
}

} // namespace

InventoryItem InventoryItem::fromJson(JsonView json)
{
    return readAt(json, kItemLocalFields);
}

Json InventoryItem::toJson() const
{
    return writeRecord(*this, kItemLocalFields);
}

InventoryItem InventoryItem::fromServer(JsonView json)
{
    InventoryItem item = readAt(json, kItemServerFields);
    // The server sends a single quantity, which becomes both the current figure and the record of
    // what the server last reported.
    item.serverQuantity = item.currentQuantity;
    return item;
}

Json InventoryItem::toApiDetails() const
{
    return writeRecord(*this, kApiDetailFields);
}
