/*
 * Sends the records kept in the local outbox to the backend, in the order the database returns
 * them. drain() lets one run work at a time and makes other callers wait for it; each runPass()
 * reads the pending records and hands them to send(), which picks a sender by type. A sender that
 * returns normally has settled its record or left it pending; one that throws leaves the verdict
 * to runPass(), which either ends the sending until a later pass or marks the record failed.
 * Records that depend on another one get the backend's id through resolveDependency().
 */
#include "core/common/controllers/outbox_drain.h"

#include "core/models/request_model/manual_billing/manual_billing_req.h"
#include "features/admin/inventory/controller/inventory_service.h"
#include "platform/cross_process_lock.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "services/local_db_service/local_database_service.h"
#include "services/local_db_service/outbox_record.h"
#include "services/network/api_endpoints.h"
#include "services/network/http_client.h"

#include <QPointer>
#include <QUrl>
#include <qcorosignal.h>

namespace
{

QString textOf(const Json &map, const char *key)
{
    const auto it = map.find(key);
    return it != map.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

std::optional<QString> optionalTextOf(const Json &map, const char *key)
{
    // Empty text counts as absent, so a record with dependsOn "" is sent as one without a
    // dependency.
    const QString text = textOf(map, key);
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

Json payloadOf(const Json &record)
{
    const auto it = record.find("payload");
    // An empty object stands in for a missing payload because value(), used by sendStatus(),
    // throws on anything that is not an object.
    return it != record.end() && it->is_object() ? *it : Json::object();
}

// The order the backend created for a bill, read leniently: the bill is accepted whatever the body holds.
std::optional<QString> createdOrderId(const HttpResponse &response)
{
    const auto order = response.json ? response.json->root().member("order") : std::nullopt;
    const auto id = order ? order->member("_id") : std::nullopt;
    if (!id || !id->isString() || id->string().empty())
        return std::nullopt;
    return QString::fromUtf8(id->string().data(), static_cast<qsizetype>(id->string().size()));
}

LocalDatabaseService &db()
{
    return LocalDatabaseService::instance();
}

// Updates are built in named locals: GCC 12 destroys a braced temporary inside a co_await expression twice.
QCoro::Task<void> markSynced(QString clientId, std::optional<QString> serverId = std::nullopt)
{
    OutboxUpdate update;
    update.serverId = std::move(serverId);
    co_await db().updateOutbox(clientId, QString::fromLatin1(OutboxStatus::synced), update);
}

QCoro::Task<void> markFailed(QString clientId, QString error,
                             std::optional<std::int64_t> retryCount = std::nullopt)
{
    OutboxUpdate update;
    update.lastError = std::move(error);
    update.retryCount = retryCount;
    co_await db().updateOutbox(clientId, QString::fromLatin1(OutboxStatus::failed), update);
}

} // namespace

// Sorts failures: without a status, with 401 or from 500 up, the same record may still succeed
// later. Others, such as 404 or 422, and exceptions that are not an HttpException count as final.
bool isRetryLaterFailure(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &failure) {
        const auto status = failure.statusCode();
        return !status || *status == 401 || *status >= 500;
    } catch (...) {
        return false;
    }
}

QString failureText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &failure) {
        return failure.describe();
    } catch (const std::exception &failure) {
        return QString::fromUtf8(failure.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

OutboxDrain::OutboxDrain(HttpClient &client, OnlineCheck isOnline, AfterPass afterPass, QObject *parent)
    : QObject(parent), _client(client), _api(client), _isOnline(std::move(isOnline)),
      _afterPass(std::move(afterPass))
{
}

// Concurrent callers share one run. A call that arrives during it requests another pass, since a
// pass reads its records once and would miss one added afterwards; it then waits for the end and
// gets the same error, if there is one.
QCoro::Task<void> OutboxDrain::drain()
{
    if (_run) {
        _againRequested = true;
        // A copy of the pointer keeps the error readable after the running call has reset _run.
        const auto joined = _run;
        co_await qCoro(this, &OutboxDrain::drainEnded);
        if (joined->error)
            std::rethrow_exception(joined->error);
        co_return;
    }
    const auto run = std::make_shared<Run>();
    _run = run;
    QPointer<OutboxDrain> self(this);
    try {
        // A request made during a pass is served by a further pass only while online; a pass that
        // throws leaves the loop at once.
        do {
            _againRequested = false;
            co_await runPass();
        } while (self && _againRequested && _isOnline());
    } catch (...) {
        run->error = std::current_exception();
    }
    if (self) {
        // Reset before the signal, so a drain() called from a handler starts a new run instead of
        // waiting for an end that has passed.
        _run.reset();
        Q_EMIT drainEnded();
    }
    if (run->error)
        std::rethrow_exception(run->error);
}

QCoro::Task<void> OutboxDrain::runPass()
{
    QPointer<OutboxDrain> self(this);
    // One pass at a time among the copies of the program that share the database.
    const auto passLock = co_await db().lockOutboxDrain();
    if (!self)
        co_return;
    const QList<Json> records = co_await db().getPendingOutbox();
    for (const Json &record : records) {
        // The exception is carried out of the handler because co_await is not allowed inside a
        // catch block.
        std::exception_ptr error;
        try {
            co_await send(record);
        } catch (...) {
            error = std::current_exception();
        }
        if (!self)
            co_return;
        if (!error)
            continue;
        const QString clientId = textOf(record, "clientId");
        if (isRetryLaterFailure(error)) {
            devLog(QStringLiteral("🔁 Outbox will retry (") + clientId + QStringLiteral("): ") +
                   failureText(error));
            // This record and those after it stay as they are, so their order is kept for the next
            // pass; a final failure, handled below, does not stop the others. The steps after the
            // loop still run.
            break;
        }
        co_await markRejected(record, failureText(error));
    }
    co_await db().pruneOutbox();
    if (self && _afterPass)
        co_await _afterPass();
    if (auto *inventory = Get::maybeFind<InventoryService>())
        co_await inventory->afterDrain();
}

QCoro::Task<void> OutboxDrain::send(const Json &record)
{
    const QString clientId = textOf(record, "clientId");
    const QString type = textOf(record, "type");
    const Json payload = payloadOf(record);
    if (type == QLatin1String(OutboxType::manualBilling))
        co_await sendBill(clientId, payload);
    else if (type == QLatin1String(OutboxType::orderStatus))
        co_await sendStatus(clientId, record, payload);
    else if (type == QLatin1String(OutboxType::http))
        co_await sendHttp(clientId, record, payload);
    else if (type == QLatin1String(OutboxType::inventoryItem) ||
             type == QLatin1String(OutboxType::inventoryTxn))
        co_await sendStock(clientId, record);
    else
        co_await markFailed(clientId, QStringLiteral("Unknown outbox type: ") + type);
}

QCoro::Task<void> OutboxDrain::sendBill(const QString &clientId, const Json &payload)
{
    // The payload passes through the request model, so what goes out is the model's JSON, not the
    // stored one.
    const ManualBillingRequest request = ManualBillingRequest::fromJson(payload);
    const HttpResponse answer = co_await _client.send(
        ApiEndpoints::createManualBilling.spec.method,
        QString::fromLatin1(ApiEndpoints::createManualBilling.spec.path), request.toJson());
    // From here on the backend has the bill: it is marked synced whatever the answer's body holds, so that it
    // is never sent twice.
    const std::optional<QString> serverId = createdOrderId(answer);
    if (!serverId)
        devLog(QStringLiteral("⚠️ Outbox bill accepted without a readable order id (") + clientId + u')');
    else
        co_await db().putIdMap(clientId, *serverId);
    // The id is kept twice, in the map and on the record: resolveDependency() reads the map first
    // and falls back to the record.
    co_await markSynced(clientId, serverId);
    co_await db().removeProvisionalOrder(clientId);
    devLog(QStringLiteral("✅ Outbox synced: ") + clientId + QStringLiteral(" -> ") +
           serverId.value_or(QString()));
}

QCoro::Task<void> OutboxDrain::sendStatus(const QString &clientId, const Json &record, const Json &payload)
{
    QString orderId = textOf(payload, "orderId");
    Json body = {{"status", payload.value("status", Json())}};
    if (const auto dependsOn = optionalTextOf(record, "dependsOn")) {
        // None means the record was either left pending or marked failed there; returning quietly
        // avoids both a markSynced() and a second verdict in runPass().
        const auto resolved = co_await resolveDependency(clientId, *dependsOn);
        if (!resolved)
            co_return;
        // The resolved id replaces the payload's, and the key sent is the clientId of the record
        // depended on, not this one's.
        orderId = *resolved;
        body["idempotencyKey"] = dependsOn->toStdString();
    }
    co_await _api.updateOrderStatus(orderId, body);
    co_await markSynced(clientId);
    devLog(QStringLiteral("✅ Outbox status synced: ") + clientId);
}

QCoro::Task<void> OutboxDrain::sendHttp(const QString &clientId, const Json &record, const Json &payload)
{
    const QString method = textOf(payload, "method").toUpper();
    const QString storedPath = textOf(payload, "path");
    QString path = storedPath;
    if (const auto dependsOn = optionalTextOf(record, "dependsOn")) {
        const auto resolved = co_await resolveDependency(clientId, *dependsOn);
        if (!resolved)
            co_return;
        // Encoding keeps the id one path segment: a/b becomes a%2Fb. The target check below
        // therefore sees the final path.
        path.replace(QLatin1String("{id}"), QString::fromLatin1(QUrl::toPercentEncoding(*resolved)));
    }
    // The bearer token goes with every replay, so a record never addresses anything but the API.
    if (!isAllowedHttpTarget(method, path))
        throw OutboxRecordError("the record addresses something other than the API: " + method.toStdString() +
                                ' ' + path.toStdString());
    HttpBody body;
    if (const auto it = payload.find("body"); it != payload.end() && !it->is_null())
        body = *it;
    try {
        // If an earlier DELETE got through but its answer was lost, the repeat gets 404 and is
        // marked synced; a 404 for another method is rethrown and ends as a final failure.
        co_await _client.send(method.toUtf8(), path, body);
    } catch (const HttpException &failure) {
        // Deleting what the backend no longer knows has reached its goal.
        if (method != QLatin1String("DELETE") || failure.statusCode() != 404)
            throw;
    }
    co_await markSynced(clientId);
    devLog(QStringLiteral("✅ Outbox http synced: ") + method + u' ' + storedPath);
}

QCoro::Task<void> OutboxDrain::sendStock(const QString &clientId, const Json &record)
{
    auto *inventory = Get::maybeFind<InventoryService>();
    if (!inventory) {
        // Only the stock service can send these; they wait for it instead of being marked sent.
        devLog(QStringLiteral("⏸️ Outbox stock record waits for the inventory service (") + clientId +
               u')');
        // Returning without a throw lets the pass go on with the next record, while this one keeps
        // its status.
        co_return;
    }
    co_await inventory->replayOutbox(record);
    co_await markSynced(clientId);
    devLog(QStringLiteral("✅ Outbox inventory synced: ") + clientId);
}

QCoro::Task<void> OutboxDrain::markRejected(const Json &record, const QString &error)
{
    const QString clientId = textOf(record, "clientId");
    const auto retries = record.find("retryCount");
    // A missing or non-numeric count starts at 0, so the first rejection stores 1 and one after a
    // stored 2 stores 3.
    const std::int64_t retryCount =
        retries != record.end() && retries->is_number() ? retries->get<std::int64_t>() : 0;
    co_await markFailed(clientId, error, retryCount + 1);
    devLog(QStringLiteral("❌ Outbox failed permanently (") + clientId + QStringLiteral("): ") + error);
    const QString type = textOf(record, "type");
    if (type == QLatin1String(OutboxType::inventoryItem) || type == QLatin1String(OutboxType::inventoryTxn)) {
        if (auto *inventory = Get::maybeFind<InventoryService>())
            inventory->onOutboxFailed(record);
    }
}

// Tries the id map, then the record depended on. Synced with an id gives that id; pending gives
// none and changes nothing; a missing, failed or id-less one can no longer supply an id, so the
// waiting record is marked failed as well.
QCoro::Task<std::optional<QString>> OutboxDrain::resolveDependency(QString clientId, QString dependsOn)
{
    if (const auto serverId = co_await db().getServerId(dependsOn); serverId && !serverId->isEmpty())
        co_return serverId;
    const auto dependency = co_await db().getOutboxRecord(dependsOn);
    QString error = QStringLiteral("Order create never synced");
    if (dependency) {
        const QString status = textOf(*dependency, "status");
        if (status == QLatin1String(OutboxStatus::synced)) {
            // The map entry may have been pruned; the record itself still names the order.
            if (const auto serverId = optionalTextOf(*dependency, "serverId"))
                co_return serverId;
            error = QStringLiteral("Order create synced without an order id");
        } else if (status != QLatin1String(OutboxStatus::failed)) {
            co_return std::nullopt; // still pending: tried again at a later pass
        }
    }
    co_await markFailed(clientId, error);
    devLog(QStringLiteral("❌ Outbox op orphaned (") + clientId + u')');
    co_return std::nullopt;
}
