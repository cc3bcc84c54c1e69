/*
 * Turns a dependency key into a server identifier, first through the identifier map and then
 * through the record the key points to. Callers get an empty result both for "wait" and for
 * "failed"; the difference is the status written to the dependent record.
 */
#include "sync/outbox_dependency.h"

#include "platform/dev_log.h"
#include "services/local_db_service/local_database_service.h"
#include "services/local_db_service/outbox_record.h"
#include "sync/outbox_fields.h"

namespace
{

constexpr QChar kPartSeparator = u'#';

} // namespace

QString outboxDependencyKey(const QString &clientId, const QString &part)
{
    // For example "dev-7" and "invoice" give "dev-7#invoice".
    return clientId + kPartSeparator + part;
}

QCoro::Task<std::optional<QString>> resolveOutboxDependency(QString clientId, QString dependsOn)
{
    LocalDatabaseService &db = LocalDatabaseService::instance();
    if (const auto serverId = co_await db.getServerId(dependsOn); serverId && !serverId->isEmpty())
        co_return serverId;
    // "<clientId>#<part>" waits for the record `clientId`; only its map entry names the part.
    const bool namesPart = dependsOn.contains(kPartSeparator);
    // Cuts "dev-7#invoice" down to "dev-7"; a key without the separator is used whole.
    const auto dependency = co_await db.getOutboxRecord(dependsOn.section(kPartSeparator, 0, 0));
    OutboxUpdate update;
    // This text stands when the dependency is missing or has failed; the synced case below
    // replaces it.
    update.lastError = QStringLiteral("Order create never synced");
    if (dependency) {
        const QString status = outboxText(*dependency, "status");
        // The record's own `serverId` is refused for a key with a part, as it would pass the
        // order's identifier off as, say, the invoice's.
        if (status == QLatin1String(OutboxStatus::synced)) {
            // The map entry may have been pruned; the record itself still names the order.
            if (const auto serverId = outboxOptionalText(*dependency, "serverId"); serverId && !namesPart)
                co_return serverId;
            update.lastError = namesPart ? QStringLiteral("Order create synced without the id of its ") +
                                               dependsOn.section(kPartSeparator, 1)
                                         : QStringLiteral("Order create synced without an order id");
        } else if (status != QLatin1String(OutboxStatus::failed)) {
            co_return std::nullopt; // still pending: tried again at a later pass
        }
    }
    // `clientId` is the dependent record, not the one it waited for. Marking it failed carries a
    // failure down the chain: a record waiting for this one then finds a failed dependency in its
    // turn.
    co_await db.updateOutbox(clientId, QString::fromLatin1(OutboxStatus::failed), update);
    devLog(QStringLiteral("❌ Outbox op orphaned (") + clientId + u')');
    co_return std::nullopt;
}
