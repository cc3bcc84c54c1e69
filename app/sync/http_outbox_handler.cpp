/*
 * Rebuilds a request from its record, completes the path with the identifier it depends on, checks
 * the target and sends it. A dependency without an identifier ends the attempt with an empty
 * result before anything is sent. A refused target throws, and so do HTTP failures other than a
 * 404 on DELETE.
 */
#include "sync/http_outbox_handler.h"

#include "services/local_db_service/outbox_record.h"
#include "services/network/http_client.h"
#include "sync/outbox_backend.h"
#include "sync/outbox_dependency.h"
#include "sync/outbox_fields.h"

#include <QUrl>

QCoro::Task<std::optional<OutboxAccepted>> HttpOutboxHandler::send(const Json &record,
                                                                   const OutboxBackend &backend)
{
    const QString clientId = outboxText(record, "clientId");
    const Json payload = outboxPayload(record);
    const QString method = outboxText(payload, "method").toUpper();
    const QString storedPath = outboxText(payload, "path");
    // The stored form is kept for the log line, which therefore shows "{id}" and not the
    // identifier.
    QString path = storedPath;
    if (const auto dependsOn = outboxOptionalText(record, "dependsOn")) {
        const auto resolved = co_await resolveOutboxDependency(clientId, *dependsOn);
        if (!resolved)
            co_return std::nullopt;
        // Encoding keeps the identifier within one path segment: "a/b" becomes "a%2Fb". The target
        // check comes after this, so it sees the path that is really sent.
        path.replace(QLatin1String("{id}"), QString::fromLatin1(QUrl::toPercentEncoding(*resolved)));
    }
    // The bearer token goes with every replay, so a record never addresses anything but the API.
    if (!isAllowedHttpTarget(method, path))
        throw OutboxRecordError("the record addresses something other than the API: " + method.toStdString() +
                                ' ' + path.toStdString());
    // Stays empty when the record has no body or a null one.
    HttpBody body;
    if (const auto it = payload.find("body"); it != payload.end() && !it->is_null())
        body = *it;
    try {
        // Fetched after the wait for the dependency, because client() compares the session token
        // at the moment of the call.
        HttpClient &client = backend.client();
        co_await client.send(method.toUtf8(), path, body);
    } catch (const HttpException &failure) {
        if (method != QLatin1String("DELETE") || failure.statusCode() != 404)
            throw;
    }
    OutboxAccepted accepted;
    accepted.logLine = QStringLiteral("✅ Outbox http synced: ") + method + u' ' + storedPath;
    co_return accepted;
}
