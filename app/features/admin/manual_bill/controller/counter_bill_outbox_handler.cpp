#include "features/admin/manual_bill/controller/counter_bill_outbox_handler.h"

#include "core/models/request_model/manual_billing/manual_billing_req.h"
#include "platform/dev_log.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_endpoints.h"
#include "services/network/http_client.h"
#include "sync/outbox_backend.h"
#include "sync/outbox_fields.h"

namespace
{

// The `_id` of the order or the invoice (`member`) the backend created for a bill, read leniently: the bill
// is accepted whatever the body holds.
std::optional<QString> createdId(const HttpResponse &response, const char *member)
{
    const auto created = response.json ? response.json->root().member(member) : std::nullopt;
    const auto id = created ? created->member("_id") : std::nullopt;
    if (!id || !id->isString() || id->string().empty())
        return std::nullopt;
    return QString::fromUtf8(id->string().data(), static_cast<qsizetype>(id->string().size()));
}

} // namespace

QCoro::Task<std::optional<OutboxAccepted>> CounterBillOutboxHandler::send(const Json &record,
                                                                          const OutboxBackend &backend)
{
    const QString clientId = outboxText(record, "clientId");
    const ManualBillingRequest request = ManualBillingRequest::fromJson(outboxPayload(record));
    HttpClient &client = backend.client();
    const HttpResponse answer = co_await client.send(
        ApiEndpoints::createManualBilling.spec.method,
        QString::fromLatin1(ApiEndpoints::createManualBilling.spec.path), request.toJson());
    // From here on the backend has the bill: it counts as accepted whatever the answer's body holds, so that
    // it is never sent twice.
    OutboxAccepted accepted;
    accepted.serverId = createdId(answer, "order");
    // Edits of the bill's invoice made offline wait for this one (they address the invoice, not the order).
    if (const auto invoiceId = createdId(answer, "invoice"))
        accepted.partIds.append({QStringLiteral("invoice"), *invoiceId});
    if (!accepted.serverId)
        devLog(QStringLiteral("⚠️ Outbox bill accepted without a readable order id (") + clientId + u')');
    accepted.logLine = QStringLiteral("✅ Outbox synced: ") + clientId + QStringLiteral(" -> ") +
                       accepted.serverId.value_or(QString());
    co_return accepted;
}

QCoro::Task<void> CounterBillOutboxHandler::recordAccepted(const Json &record, const OutboxAccepted &)
{
    co_await LocalDatabaseService::instance().removeProvisionalOrder(outboxText(record, "clientId"));
}
