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

QString textOf(const Json &map, const char *key)
{
    const auto it = map.find(key);
    return it != map.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

Json objectOf(const Json &map, const char *key)
{
    const auto it = map.find(key);
    return it != map.end() && it->is_object() ? *it : Json::object();
}

// The server's reading of an uploaded movement, taken into the stored copy.
void takeServerReading(InventoryTxn &txn, JsonView answer)
{
    const auto transaction = answer.member("transaction");
    if (!transaction || !transaction->isObject())
        return;
    if (const auto previous = transaction->member("previousQuantity"); previous && previous->isNumber())
        txn.previousQuantity = previous->number();
    if (const auto next = transaction->member("newQuantity"); next && next->isNumber())
        txn.newQuantity = next->number();
    txn.conflict = isLiteralTrue(transaction->member("conflict"));
    const auto note = transaction->member("conflictNote");
    txn.conflictNote.reset();
    if (note && note->isString())
        txn.conflictNote =
            QString::fromUtf8(note->string().data(), static_cast<qsizetype>(note->string().size()));
}

} // namespace

InventoryOutboxSender::InventoryOutboxSender(HttpClient &client) : _api(client) {}

QCoro::Task<void> InventoryOutboxSender::send(const Json &record)
{
    if (auto *service = InventoryService::maybe())
        service->beginReplay();
    const Json payload = objectOf(record, "payload");
    if (textOf(record, "type") == QLatin1String(OutboxType::inventoryItem))
        co_await sendItem(payload);
    else
        co_await sendTxn(payload);
    if (auto *service = InventoryService::maybe())
        service->noteChanged();
}

QCoro::Task<void> InventoryOutboxSender::sendItem(const Json &payload)
{
    const QString itemId = textOf(payload, "itemClientId");
    const Json body = objectOf(payload, "body");
    if (textOf(payload, "method") == QLatin1String("PUT"))
        co_await _api.updateItem(itemId, body);
    else
        co_await _api.createItem(body);
    if (const auto stored = co_await db().getStockItem(itemId)) {
        Json item = *stored;
        item["syncStatus"] = inventorySyncStateName(InventorySyncState::synced).toStdString();
        co_await db().putStockItem(std::move(item));
    }
}

QCoro::Task<void> InventoryOutboxSender::sendTxn(const Json &payload)
{
    const Json body = objectOf(payload, "body");
    const HttpResponse answer = co_await _api.uploadTxn(body);
    const auto stored = co_await db().getStockTxn(textOf(body, "clientId"));
    if (!stored)
        co_return;
    InventoryTxn txn = InventoryTxn::fromJson(*stored);
    txn.syncStatus = InventorySyncState::synced;
    txn.updatedAt = AppClock::now();
    const JsonView root = answer.json ? answer.json->root() : JsonView();
    takeServerReading(txn, root);
    co_await db().putStockTxn(txn.toJson());
    if (txn.conflict && !isLiteralTrue(root.member("duplicate")))
        if (auto *service = InventoryService::maybe())
            service->addConflict(txn);
}

void InventoryOutboxSender::onRejected(const Json &record)
{
    GuardedZone::spawn(markRejected(record));
}

QCoro::Task<void> InventoryOutboxSender::markRejected(Json record)
{
    const Json payload = objectOf(record, "payload");
    const bool isItem = textOf(record, "type") == QLatin1String(OutboxType::inventoryItem);
    const QString id =
        isItem ? textOf(payload, "itemClientId") : textOf(objectOf(payload, "body"), "clientId");
    std::optional<Json> stored;
    if (isItem)
        stored = co_await db().getStockItem(id);
    else
        stored = co_await db().getStockTxn(id);
    QString name;
    if (stored) {
        (*stored)["syncStatus"] = inventorySyncStateName(InventorySyncState::failed).toStdString();
        name = textOf(*stored, isItem ? "name" : "itemName");
        if (isItem)
            co_await db().putStockItem(std::move(*stored));
        else
            co_await db().putStockTxn(std::move(*stored));
    }
    if (auto *service = InventoryService::maybe())
        service->noteChanged();
    QString message = trKey(QStringLiteral("invSyncRejected"));
    if (!name.isEmpty())
        message += QStringLiteral(": ") + name;
    UserFeedback::instance().showMessage(message);
}

QCoro::Task<void> InventoryOutboxSender::afterPass()
{
    if (auto *service = InventoryService::maybe())
        co_await service->afterDrain();
}
