/*
 * Builds the Json of the stock records and neither stores nor sends it. Item records share one
 * payload shape, in which the method later tells the sender whether to create or update.
 */
#include "features/admin/inventory/controller/inventory_outbox_records.h"

#include "services/local_db_service/outbox_record.h"

namespace
{

const QString kEntity = QStringLiteral("inventory");

Json itemRecord(const OutboxId &id, const InventoryItem &item, const char *method, Json body)
{
    // itemClientId names the item in both cases, since the record's own clientId is not the item's
    // id when an existing item was changed.
    return makeOutboxRecord(
        id, QString::fromLatin1(OutboxType::inventoryItem), kEntity,
        Json{{"method", method}, {"itemClientId", item.id.toStdString()}, {"body", body}});
}

} // namespace

Json inventoryTxnRecord(const OutboxId &id, const InventoryTxn &txn)
{
    return makeOutboxRecord(id, QString::fromLatin1(OutboxType::inventoryTxn), kEntity,
                            Json{{"body", txn.toApi()}});
}

Json newInventoryItemRecord(const OutboxId &id, const InventoryItem &item)
{
    Json body = {{"clientId", item.id.toStdString()}};
    // Merges the details in beside clientId; a key present in both would take the value from the
    // details.
    body.update(item.toApiDetails());
    return itemRecord(id, item, "POST", std::move(body));
}

Json changedInventoryItemRecord(const OutboxId &id, const InventoryItem &item)
{
    return itemRecord(id, item, "PUT", item.toApiDetails());
}
