#include "features/admin/manual_bill/controller/counter_bill_outbox_handler.h"

#include "core/models/request_model/manual_billing/manual_billing_req.h"
#include "core/models/response_model/manual_billing/manual_billing_res.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "sync/outbox_backend.h"
#include "sync/outbox_fields.h"

namespace
{

std::optional<QString> nonEmpty(const std::optional<QString> &id)
{
    return id && !id->isEmpty() ? id : std::nullopt;
}

} // namespace

QCoro::Task<std::optional<OutboxAccepted>> CounterBillOutboxHandler::send(const Json &record,
                                                                          const OutboxBackend &backend)
{
    const QString clientId = outboxText(record, "clientId");
    const ManualBillingRequest request = ManualBillingRequest::fromJson(outboxPayload(record));
    ApiService api(backend.client());
    // The answer names the order the backend created; one that does not throws and the bill is sent again.
    const ManualBillingResponce answer = co_await api.createManualBilling(request);
    OutboxAccepted accepted;
    accepted.serverId = answer.order->id;
    // Edits of the bill's invoice made offline wait for this one (they address the invoice, not the order).
    if (const auto invoiceId = nonEmpty(answer.invoice ? answer.invoice->id : std::nullopt))
        accepted.partIds.append({QStringLiteral("invoice"), *invoiceId});
    accepted.logLine =
        QStringLiteral("✅ Outbox synced: ") + clientId + QStringLiteral(" -> ") + *accepted.serverId;
    co_return accepted;
}

QCoro::Task<void> CounterBillOutboxHandler::recordAccepted(const Json &record, const OutboxAccepted &)
{
    co_await LocalDatabaseService::instance().removeProvisionalOrder(outboxText(record, "clientId"));
}
