/*
 * Sends a stored status change for an order, taking the order's identifier from the payload or
 * from the record it depends on. Without a resolved dependency nothing is sent and the result is
 * empty.
 */
#include "sync/order_status_outbox_handler.h"

#include "core/models/common_response.h"
#include "services/network/api_service.h"
#include "sync/outbox_backend.h"
#include "sync/outbox_dependency.h"
#include "sync/outbox_fields.h"

QCoro::Task<std::optional<OutboxAccepted>> OrderStatusOutboxHandler::send(const Json &record,
                                                                          const OutboxBackend &backend)
{
    const QString clientId = outboxText(record, "clientId");
    const Json payload = outboxPayload(record);
    QString orderId = outboxText(payload, "orderId");
    // A payload without a status sends an explicit null.
    Json body = {{"status", payload.value("status", Json())}};
    if (const auto dependsOn = outboxOptionalText(record, "dependsOn")) {
        const auto resolved = co_await resolveOutboxDependency(clientId, *dependsOn);
        if (!resolved)
            co_return std::nullopt;
        // The resolved identifier replaces the one in the payload. The key sent along is the
        // `dependsOn` text itself, so it is the same at every retry.
        orderId = *resolved;
        body["idempotencyKey"] = dependsOn->toStdString();
    }
    // The client is requested after the wait above, so a session that ended meanwhile throws here.
    ApiService api(backend.client());
    co_await api.updateOrderStatus(orderId, body);
    OutboxAccepted accepted;
    accepted.logLine = QStringLiteral("✅ Outbox status synced: ") + clientId;
    co_return accepted;
}
