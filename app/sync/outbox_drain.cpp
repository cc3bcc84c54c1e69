/*
 * Sends pending outbox records in turn and writes the outcome to the local database. drain repeats
 * runPass as long as more passes are asked for; runPass takes the cross-process lock, reads the
 * pending records and gives them to handle, which sends a record and then stores its acceptance,
 * marks it failed or ends the pass. endPass closes with the prune and the callbacks. The drain can
 * be destroyed during a co_await, so the coroutines hold a QPointer and test it before they touch
 * members again.
 */
#include "sync/outbox_drain.h"

#include "platform/cross_process_lock.h"
#include "platform/dev_log.h"
#include "services/local_db_service/local_database_service.h"
#include "services/local_db_service/outbox_record.h"
#include "services/network/http_client.h"
#include "services/network/http_exception.h"
#include "sync/outbox_backend.h"
#include "sync/outbox_dependency.h"
#include "sync/outbox_fields.h"
#include "sync/outbox_handlers.h"
#include "sync/sync_failures.h"

#include <QPointer>
#include <qcorosignal.h>

namespace
{

// Stored as the record's lastError when its unreadable answers reach the limit.
const auto kUnreadableAnswerText = QStringLiteral("The server's answer could not be read");

// Updates are built in named locals: GCC 12 destroys a braced temporary inside a co_await expression twice.
QCoro::Task<void> markSynced(QString clientId, std::optional<QString> serverId)
{
    OutboxUpdate update;
    update.serverId = std::move(serverId);
    co_await LocalDatabaseService::instance().updateOutbox(clientId,
                                                           QString::fromLatin1(OutboxStatus::synced), update);
}

QCoro::Task<void> markFailed(QString clientId, QString error, std::int64_t retryCount)
{
    OutboxUpdate update;
    update.lastError = std::move(error);
    update.retryCount = retryCount;
    co_await LocalDatabaseService::instance().updateOutbox(clientId,
                                                           QString::fromLatin1(OutboxStatus::failed), update);
}

} // namespace

// The client is held by reference and must outlive the drain.
OutboxDrain::OutboxDrain(HttpClient &client, OnlineCheck isOnline, AfterPass afterPass, QObject *parent)
    : QObject(parent), _client(client), _isOnline(std::move(isOnline)), _afterPass(std::move(afterPass))
{
}

// The first caller runs the passes; one that comes meanwhile sets _againRequested and waits for
// drainEnded. However many callers join during a pass, they cause a single further pass, which
// picks up records queued after the current one read its list.
QCoro::Task<void> OutboxDrain::drain()
{
    if (_run) {
        _againRequested = true;
        // Keeps the Run alive past the _run.reset() below, so its error can still be read after
        // the signal.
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
        do {
            // Cleared before the pass, not after it, or a request made during the pass would be
            // lost.
            _againRequested = false;
            co_await runPass();
        } while (self && _againRequested && _isOnline());
    } catch (...) {
        run->error = std::current_exception();
    }
    if (self) {
        // Cleared before the signal, so that a slot which calls drain starts a new run instead of
        // joining one that has ended.
        _run.reset();
        Q_EMIT drainEnded();
    }
    if (run->error)
        std::rethrow_exception(run->error);
}

QCoro::Task<void> OutboxDrain::runPass()
{
    QPointer<OutboxDrain> self(this);
    // One pass at a time among the copies of the program that share the database. Without a lock file (a
    // full disk) the pass still sends: each record carries its idempotency key, so the backend takes a
    // record that two copies send once; only their turn-taking is lost.
    std::unique_ptr<CrossProcessLock> passLock;
    _lockFault = std::exception_ptr();
    // Holds the QPointer rather than this, because the drain can be destroyed while the lock is
    // awaited.
    std::function<void()> whileHeldElsewhere = [self] {
        if (self)
            self->setWaitsForAnotherCopy(true);
    };
    try {
        auto locking = LocalDatabaseService::instance().lockOutboxDrain(std::move(whileHeldElsewhere));
        passLock = co_await std::move(locking);
    } catch (const LockFileUnavailable &failure) {
        _lockFault = std::current_exception();
        devLog(QStringLiteral("💾 Outbox pass runs without its lock file: ") +
               QString::fromUtf8(failure.what()));
    }
    if (!self)
        co_return;
    setWaitsForAnotherCopy(false);
    const QList<Json> records = co_await LocalDatabaseService::instance().getPendingOutbox();
    // Kept for later because C++ allows no co_await in a catch block, and endPass must still run
    // before the failure is passed on.
    std::exception_ptr storeFailure;
    for (const Json &record : records) {
        Next next = Next::goOn;
        try {
            next = co_await handle(record);
        } catch (...) {
            storeFailure = std::current_exception(); // only the local database's failures get here
        }
        if (!self)
            co_return;
        if (storeFailure || next == Next::endPass)
            break;
    }
    // passLock lives until the coroutine returns, so the prune and the callbacks also fall within
    // this copy's turn.
    co_await endPass(storeFailure != nullptr);
    if (storeFailure)
        std::rethrow_exception(storeFailure);
}

QCoro::Task<OutboxDrain::Next> OutboxDrain::handle(const Json &record)
{
    QPointer<OutboxDrain> self(this);
    const QString clientId = outboxText(record, "clientId");
    const QString type = outboxText(record, "type");
    OutboxHandler *handler = OutboxHandlers::instance().find(type);
    if (!handler) {
        co_await markUnknownType(record);
        co_return Next::goOn;
    }
    // Looked up before the session check, since no request is made. The acceptance is passed by
    // value because storeAcceptance removes this very entry from the hash.
    if (const auto known = _acceptedNotStored.constFind(clientId); known != _acceptedNotStored.cend()) {
        co_await storeAcceptance(handler, record, *known); // accepted earlier: only the local writes remain
        co_return Next::goOn;
    }
    const std::optional<QString> token = co_await sessionTokenFor(record);
    if (!self || !token)
        co_return Next::endPass;

    std::optional<OutboxAccepted> accepted;
    std::exception_ptr error;
    try {
        const OutboxBackend backend(_client, *token);
        accepted = co_await handler->send(record, backend);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return Next::endPass;
    if (error) {
        // Tested first, so that a database failure inside send is not taken for a refusal by the
        // backend and does not mark the record failed.
        if (isLocalStoreFailure(error))
            std::rethrow_exception(error);
        if (failureIs<OutboxSessionEnded>(error)) {
            devLog(QStringLiteral("⏹️ Outbox pass ended: the signed-in session changed"));
            co_return Next::endPass;
        }
        // Only unreadable answers are counted. The test stands ahead of the retry-later one, so
        // the answer that reaches the limit fails the record even if it would also qualify for a
        // retry.
        if (isUnreadableAnswer(error) && unreadableTooOften(clientId)) {
            co_await markRejected(handler, record, kUnreadableAnswerText);
            co_return Next::goOn;
        }
        if (isRetryLaterFailure(error)) {
            devLog(QStringLiteral("🔁 Outbox will retry (") + clientId + QStringLiteral("): ") +
                   failureText(error));
            // Nothing was written, so the record is still pending, and the ones after it do not
            // overtake it.
            co_return Next::endPass;
        }
        co_await markRejected(handler, record, failureText(error));
        co_return Next::goOn;
    }
    _unreadableAnswers.remove(clientId);
    if (!accepted)
        co_return Next::goOn; // waits for a later pass
    // Entered before the local writes: if one of them throws, this entry stops the next pass from
    // sending the record again.
    _acceptedNotStored.insert(clientId, *accepted);
    co_await storeAcceptance(handler, record, *accepted);
    co_return Next::goOn;
}

QCoro::Task<std::optional<QString>> OutboxDrain::sessionTokenFor(const Json &record)
{
    QPointer<OutboxDrain> self(this);
    // Read before the wait and compared after it, so a sign-out or a new sign-in while outboxOwner
    // runs is noticed.
    const std::optional<QString> token = _client.token();
    if (!token) {
        devLog(QStringLiteral("⏹️ Outbox pass ended: signed out"));
        co_return std::nullopt;
    }
    const OutboxOwner owner = co_await LocalDatabaseService::instance().outboxOwner();
    if (!self)
        co_return std::nullopt;
    if (_client.token() != token || outboxText(record, "ownerRestaurantId") != owner.restaurantId) {
        devLog(QStringLiteral("⏹️ Outbox pass ended: another account is signed in"));
        co_return std::nullopt;
    }
    co_return token;
}

// A repeat goes through the whole sequence again, including writes that succeeded earlier. A throw
// leaves the entry in _acceptedNotStored, which leads the next pass back here instead of to send.
QCoro::Task<void> OutboxDrain::storeAcceptance(OutboxHandler *handler, const Json &record,
                                               OutboxAccepted accepted)
{
    QPointer<OutboxDrain> self(this);
    const QString clientId = outboxText(record, "clientId");
    try {
        // "synced" comes last: until then the record stays pending, and a restart replays it with its key.
        if (accepted.serverId && !accepted.serverId->isEmpty())
            co_await LocalDatabaseService::instance().putIdMap(clientId, *accepted.serverId);
        for (const auto &part : accepted.partIds)
            co_await LocalDatabaseService::instance().putIdMap(outboxDependencyKey(clientId, part.first),
                                                               part.second);
        co_await handler->recordAccepted(record, accepted);
        co_await markSynced(clientId, accepted.serverId);
    } catch (...) {
        devLog(QStringLiteral("💾 Outbox record reached the backend but is not stored locally (") + clientId +
               QStringLiteral("): ") + failureText(std::current_exception()));
        throw;
    }
    if (self)
        _acceptedNotStored.remove(clientId);
    devLog(accepted.logLine);
}

QCoro::Task<void> OutboxDrain::markRejected(OutboxHandler *handler, const Json &record, const QString &error)
{
    const QString clientId = outboxText(record, "clientId");
    const auto retries = record.find("retryCount");
    // A missing or non-numeric count reads as 0, so a first rejection stores 1 and one that finds
    // 2 stores 3.
    const std::int64_t retryCount =
        retries != record.end() && retries->is_number() ? retries->get<std::int64_t>() : 0;
    // Written before onRejected, so the handler is not told of a rejection that could not be
    // stored.
    co_await markFailed(clientId, error, retryCount + 1);
    devLog(QStringLiteral("❌ Outbox failed permanently (") + clientId + QStringLiteral("): ") + error);
    handler->onRejected(record);
}

QCoro::Task<void> OutboxDrain::markUnknownType(const Json &record)
{
    const QString clientId = outboxText(record, "clientId");
    const QString error = QStringLiteral("Unknown outbox type: ") + outboxText(record, "type");
    OutboxUpdate update;
    update.lastError = error;
    co_await LocalDatabaseService::instance().updateOutbox(clientId,
                                                           QString::fromLatin1(OutboxStatus::failed), update);
    devLog(QStringLiteral("❌ Outbox failed permanently (") + clientId + QStringLiteral("): ") + error);
}

bool OutboxDrain::unreadableTooOften(const QString &clientId)
{
    // A missing count starts at 0. With the limit at 3, the first two answers give 1 and 2 and
    // return false; the third gives 3 and fails the record.
    if (++_unreadableAnswers[clientId] < unreadableAnswersBeforeFailing)
        return false;
    _unreadableAnswers.remove(clientId); // a retry of the failed record starts counting afresh
    return true;
}

void OutboxDrain::setWaitsForAnotherCopy(bool waits)
{
    // std::exchange returns the old value, so the signal goes out only on a change, not whenever a
    // pass sets false again.
    if (std::exchange(_waitsForAnotherCopy, waits) != waits)
        Q_EMIT waitsForAnotherCopyChanged(waits);
}

QCoro::Task<void> OutboxDrain::endPass(bool storeFailed)
{
    QPointer<OutboxDrain> self(this);
    if (!storeFailed) // a database that has just failed a write is not pruned
        co_await LocalDatabaseService::instance().pruneOutbox();
    if (self && _afterPass)
        co_await _afterPass();
    const QList<OutboxHandler *> handlers = OutboxHandlers::instance().all();
    // The list comes from the registry, so these hooks run even if the drain was destroyed during
    // the prune.
    for (OutboxHandler *handler : handlers)
        co_await handler->afterPass();
}
