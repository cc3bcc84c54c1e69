#pragma once
// Sends the outbox to the backend: one record after another in the order they were made, each through the
// handler registered for its type (OutboxHandlers). A failure with no answer, a 401 or a 5xx ends the pass
// and leaves the record pending ("try again later"); any other failure of a send marks the record failed
// and the pass goes on. A record of a type nobody registered is failed with "Unknown outbox type: " and its
// type (its retry count unchanged).
//
//   OutboxDrain drain(client, [&] { return sync.isOnline(); });
//   co_await drain.drain(); // the running drain, or a new one
//
// Before each send the record's owner is checked against the signed-in account, and the request goes out
// only while that session lasts: a sign-out or another account's sign-in ends the pass.
//
// Once the backend has accepted a record it is never sent again by this process. When the local writes
// that follow fail (a locked, read-only or full database), the record is not failed; the acceptance is kept
// in memory, the pass ends with the database's failure, and the next pass repeats only the local writes.
// After a restart the record is sent again with its idempotencyKey, so the backend can tell the replay.
//
// One drain runs at a time: a call during a pass makes the drain run one more pass (while online) and
// waits for the whole drain; a failure of the drain reaches every caller waiting on it.

#include "core/models/json_value.h"
#include "sync/outbox_handler.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>

class HttpClient;

class OutboxDrain : public QObject
{
    Q_OBJECT
public:
    using OnlineCheck = std::function<bool()>;
    // Run after every pass, after the prune (the controller reloads its outbox counters).
    using AfterPass = std::function<QCoro::Task<void>()>;

    OutboxDrain(HttpClient &client, OnlineCheck isOnline, AfterPass afterPass, QObject *parent = nullptr);

    QCoro::Task<void> drain();
    bool isRunning() const { return _run != nullptr; }
    // Why the last pass could not make its lock file (it ran without it); null when it could.
    std::exception_ptr lockFault() const { return _lockFault; }
    // True while a pass waits for another copy of the program that shares the database to end its own.
    bool waitsForAnotherCopy() const { return _waitsForAnotherCopy; }

    // The unreadable answers to one record after which it is failed.
    static constexpr int unreadableAnswersBeforeFailing = 3;

Q_SIGNALS:
    void drainEnded();
    void waitsForAnotherCopyChanged(bool waits);

private:
    struct Run {
        std::exception_ptr error;
    };
    enum class Next { goOn, endPass };

    QCoro::Task<void> runPass();
    QCoro::Task<Next> handle(const Json &record);
    // The client's token while the record's owner is the signed-in account; none ends the pass.
    QCoro::Task<std::optional<QString>> sessionTokenFor(const Json &record);
    // The local writes after the backend accepted the record; the failure of the database is passed on.
    QCoro::Task<void> storeAcceptance(OutboxHandler *handler, const Json &record, OutboxAccepted accepted);
    QCoro::Task<void> markRejected(OutboxHandler *handler, const Json &record, const QString &error);
    QCoro::Task<void> markUnknownType(const Json &record);
    // Counts an unreadable answer to the record; true at the one that fails it.
    bool unreadableTooOften(const QString &clientId);
    void setWaitsForAnotherCopy(bool waits);
    QCoro::Task<void> endPass(bool storeFailed);

    HttpClient &_client;
    OnlineCheck _isOnline;
    AfterPass _afterPass;
    std::shared_ptr<Run> _run; // the drain now running
    bool _againRequested = false;
    std::exception_ptr _lockFault;
    bool _waitsForAnotherCopy = false;
    // Unreadable answers by client identifier, until the record is sent or failed.
    QHash<QString, int> _unreadableAnswers;
    // Records the backend accepted whose local writes have not succeeded yet, by client identifier.
    QHash<QString, OutboxAccepted> _acceptedNotStored;
};
