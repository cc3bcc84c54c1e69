#include "features/admin/inventory/controller/inventory_outbox_handler.h"

#include "features/admin/inventory/controller/inventory_service.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "sync/outbox_backend.h"
#include "sync/outbox_fields.h"

QCoro::Task<std::optional<OutboxAccepted>> InventoryOutboxHandler::send(const Json &record,
                                                                        const OutboxBackend &backend)
{
    const QString clientId = outboxText(record, "clientId");
    auto *inventory = Get::maybeFind<InventoryService>();
    if (!inventory) {
        devLog(QStringLiteral("⏸️ Outbox stock record waits for the inventory service (") + clientId +
               u')');
        co_return std::nullopt;
    }
    backend.client(); // the service sends at once: the session must still be the record owner's
    co_await inventory->replayOutbox(record);
    OutboxAccepted accepted;
    accepted.logLine = QStringLiteral("✅ Outbox inventory synced: ") + clientId;
    co_return accepted;
}

void InventoryOutboxHandler::onRejected(const Json &record)
{
    if (auto *inventory = Get::maybeFind<InventoryService>())
        inventory->onOutboxFailed(record);
}

QCoro::Task<void> InventoryOutboxHandler::afterPass()
{
    if (auto *inventory = Get::maybeFind<InventoryService>())
        co_await inventory->afterDrain();
}
