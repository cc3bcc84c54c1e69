#pragma once
// Sends the outbox to the backend: one record after another in the order they were made, each by its type,
// resolving records that wait for an order made offline through the identifier map. A failure with no
// answer, a 401 or a 5xx ends the pass and leaves the record pending ("try again later"); any other failure
// marks the record failed and the pass goes on.
//
//   OutboxDrain drain(client, [&] { return sync.isOnline(); });
//   co_await drain.drain(); // the running drain, or a new one
//
// One drain runs at a time: a call during a pass makes the drain run one more pass (while online) and
// waits for the whole drain; a failure of the drain reaches every caller waiting on it.

#include "core/models/json_value.h"
#include "services/network/api_service.h"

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

Q_SIGNALS:
    void drainEnded();

private:
    struct Run {
        std::exception_ptr error;
    };

    QCoro::Task<void> runPass();
    // Sends one record and marks it synced; a skipped record (waiting dependency) is left as it is.
    QCoro::Task<void> send(const Json &record);
    QCoro::Task<void> sendBill(const QString &clientId, const Json &payload);
    QCoro::Task<void> sendStatus(const QString &clientId, const Json &record, const Json &payload);
    QCoro::Task<void> sendHttp(const QString &clientId, const Json &record, const Json &payload);
    QCoro::Task<void> sendStock(const QString &clientId, const Json &record);
    QCoro::Task<void> markRejected(const Json &record, const QString &error);
    // The server identifier that `dependsOn` stands for, or none (the record waits, or was failed here).
    QCoro::Task<std::optional<QString>> resolveDependency(QString clientId, QString dependsOn);

    HttpClient &_client;
    ApiService _api;
    OnlineCheck _isOnline;
    AfterPass _afterPass;
    std::shared_ptr<Run> _run; // the drain now running
    bool _againRequested = false;
};

// True for failures after which the record is tried again later: no answer, 401, or a status of 500 and up.
bool isRetryLaterFailure(const std::exception_ptr &error);
// The text kept as a failed record's lastError.
QString failureText(const std::exception_ptr &error);
