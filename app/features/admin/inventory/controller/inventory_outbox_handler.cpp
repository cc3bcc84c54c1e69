/*
 * Ties the outbox's sending to the upload code and to the stock book, if one is registered. The
 * service is looked up at each step instead of being kept, so records are sent and marked without
 * it too. Only sending needs the backend's client; the outcome of a record is handled by static
 * functions of the sender.
 */
#include "features/admin/inventory/controller/inventory_outbox_handler.h"

#include "features/admin/inventory/controller/inventory_outbox_sender.h"
#include "features/admin/inventory/controller/inventory_service.h"
#include "sync/outbox_backend.h"
#include "sync/outbox_fields.h"

QCoro::Task<std::optional<OutboxAccepted>> InventoryOutboxHandler::send(const Json &record,
                                                                        const OutboxBackend &backend)
{
    // A registered stock book holds back its refreshes until the pass is over.
    if (auto *inventory = InventoryService::maybe())
        inventory->beginReplay();
    // Lives in the coroutine's frame, so it outlasts the wait for the answer.
    InventoryOutboxSender sender(backend.client());
    OutboxAccepted accepted = co_await sender.send(record);
    // Reached only when the upload returned normally; an exception from it passes to the caller
    // before any log line is set.
    accepted.logLine = QStringLiteral("✅ Outbox inventory synced: ") + outboxText(record, "clientId");
    co_return accepted;
}

QCoro::Task<void> InventoryOutboxHandler::recordAccepted(const Json &record, const OutboxAccepted &accepted)
{
    co_await InventoryOutboxSender::recordAccepted(record, accepted);
}

void InventoryOutboxHandler::onRejected(const Json &record)
{
    InventoryOutboxSender::onRejected(record);
}

QCoro::Task<void> InventoryOutboxHandler::afterPass()
{
    if (auto *inventory = InventoryService::maybe())
        co_await inventory->afterDrain();
}
