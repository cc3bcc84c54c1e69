/*
 * Uploads one stock record and later writes its outcome to the local database. What the server
 * answered about a movement travels from send to recordAccepted in the acceptance's details, since
 * send itself changes nothing locally. A registered stock book is told only after the stored copy
 * has been written. A rejection is handled in a coroutine of its own, which also shows the user a
 * message.
 */
#include "features/admin/inventory/controller/inventory_outbox_sender.h"

#include "core/models/inventory/inventory_item.h"
#include "core/models/inventory/inventory_txn.h"
#include "core/utils/clock.h"
#include "features/admin/inventory/controller/inventory_service.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/local_db_service/outbox_record.h"

namespace
{

LocalDatabaseService &db()
{
    return LocalDatabaseService::instance();
}

// A missing field or one of another type reads as empty text, where a direct get would throw.
QString textOf(const Json &map, const char *key)
{
    const auto it = map.find(key);
    return it != map.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Gives an empty object for a missing or wrongly typed field, so nested lookups such as payload,
// body, clientId need no checks between them.
Json objectOf(const Json &map, const char *key)
{
    const auto it = map.find(key);
    return it != map.end() && it->is_object() ? *it : Json::object();
}

bool isItemRecord(const Json &record)
{
    return textOf(record, "type") == QLatin1String(OutboxType::inventoryItem);
}

// The server's reading of an uploaded movement, as kept with the acceptance: the quantities it found, the
// conflict and its note, and whether the movement was a duplicate.
Json serverReading(JsonView answer)
{
    Json reading = Json::object();
    reading["duplicate"] = isLiteralTrue(answer.member("duplicate"));
    const auto transaction = answer.member("transaction");
    // Without a transaction the reading holds only "duplicate", which leaves the stored quantities
    // and conflict as they are.
    if (!transaction || !transaction->isObject())
        return reading;
    if (const auto previous = transaction->member("previousQuantity"); previous && previous->isNumber())
        reading["previousQuantity"] = previous->number();
    if (const auto next = transaction->member("newQuantity"); next && next->isNumber())
        reading["newQuantity"] = next->number();
    // Written whenever there is a transaction, even as false: takeServerReading uses the key's
    // presence to tell "no conflict" from "nothing said".
    reading["conflict"] = isLiteralTrue(transaction->member("conflict"));
    if (const auto note = transaction->member("conflictNote"); note && note->isString())
        reading["conflictNote"] = std::string(note->string());
    return reading;
}

// The server's reading taken into the stored copy of the movement.
void takeServerReading(InventoryTxn &txn, const Json &reading)
{
    if (const auto previous = reading.find("previousQuantity"); previous != reading.end())
        txn.previousQuantity = previous->get<double>();
    if (const auto next = reading.find("newQuantity"); next != reading.end())
        txn.newQuantity = next->get<double>();
    if (!reading.contains("conflict"))
        return;
    txn.conflict = reading.value("conflict", false);
    // Cleared first, so that an earlier note does not stay when the server sends none.
    txn.conflictNote.reset();
    if (const auto note = reading.find("conflictNote"); note != reading.end() && note->is_string())
        txn.conflictNote = QString::fromStdString(note->get<std::string>());
}

QCoro::Task<void> markItemSynced(QString itemId)
{
    // An item no longer stored is skipped, not created again. Only syncStatus is changed in the
    // stored Json, which keeps its other fields.
    if (const auto stored = co_await db().getStockItem(itemId)) {
        Json item = *stored;
        item["syncStatus"] = inventorySyncStateName(InventorySyncState::synced).toStdString();
        co_await db().putStockItem(std::move(item));
    }
}

QCoro::Task<void> markTxnSynced(QString txnId, Json reading)
{
    const auto stored = co_await db().getStockTxn(txnId);
    if (!stored)
        co_return;
    InventoryTxn txn = InventoryTxn::fromJson(*stored);
    txn.syncStatus = InventorySyncState::synced;
    txn.updatedAt = AppClock::now();
    takeServerReading(txn, reading);
    co_await db().putStockTxn(txn.toJson());
    // A duplicate's conflict is stored but not added to the service's conflicts: conflict true
    // with duplicate true ends at the line above.
    if (txn.conflict && !reading.value("duplicate", false))
        if (auto *service = InventoryService::maybe())
            service->addConflict(txn);
}

} // namespace

InventoryOutboxSender::InventoryOutboxSender(HttpClient &client) : _api(client) {}

QCoro::Task<OutboxAccepted> InventoryOutboxSender::send(const Json &record)
{
    // Copied out, so nothing below reads the caller's record once the coroutine has been
    // suspended.
    const Json payload = objectOf(record, "payload");
    OutboxAccepted accepted;
    if (isItemRecord(record)) {
        const QString itemId = textOf(payload, "itemClientId");
        const Json body = objectOf(payload, "body");
        // Any method other than "PUT" creates the item; its id then goes in the body's clientId.
        if (textOf(payload, "method") == QLatin1String("PUT"))
            co_await _api.updateItem(itemId, body);
        else
            co_await _api.createItem(body);
        co_return accepted;
    }
    const HttpResponse answer = co_await _api.uploadTxn(objectOf(payload, "body"));
    // The reading is a copy of the values, so it outlives the answer that the view looks into.
    accepted.details = serverReading(answer.json ? answer.json->root() : JsonView());
    co_return accepted;
}

// Takes both arguments by value, because the coroutine goes on after its database calls, when the
// caller's objects may be gone.
QCoro::Task<void> InventoryOutboxSender::recordAccepted(Json record, OutboxAccepted accepted)
{
    const Json payload = objectOf(record, "payload");
    if (isItemRecord(record))
        co_await markItemSynced(textOf(payload, "itemClientId"));
    else
        co_await markTxnSynced(textOf(objectOf(payload, "body"), "clientId"), accepted.details);
    if (auto *service = InventoryService::maybe())
        service->noteChanged();
}

void InventoryOutboxSender::onRejected(const Json &record)
{
    // Starts the work without waiting for it; markRejected holds its own copy of the record, so
    // the reference may end here.
    GuardedZone::spawn(markRejected(record));
}

QCoro::Task<void> InventoryOutboxSender::markRejected(Json record)
{
    const Json payload = objectOf(record, "payload");
    const bool isItem = isItemRecord(record);
    const QString id =
        isItem ? textOf(payload, "itemClientId") : textOf(objectOf(payload, "body"), "clientId");
    // Stays empty when the item or movement is no longer stored; the user is still told, only
    // without a name.
    std::optional<Json> stored;
    if (isItem)
        stored = co_await db().getStockItem(id);
    else
        stored = co_await db().getStockTxn(id);
    QString name;
    if (stored) {
        (*stored)["syncStatus"] = inventorySyncStateName(InventorySyncState::failed).toStdString();
        // Read before the Json is moved into the database call.
        name = textOf(*stored, isItem ? "name" : "itemName");
        if (isItem)
            co_await db().putStockItem(std::move(*stored));
        else
            co_await db().putStockTxn(std::move(*stored));
    }
    if (auto *service = InventoryService::maybe())
        service->noteChanged();
    QString message = trKey(QStringLiteral("invSyncRejected"));
    // For an item named Rice, the translated text is followed by ": Rice".
    if (!name.isEmpty())
        message += QStringLiteral(": ") + name;
    UserFeedback::instance().showMessage(message);
}
