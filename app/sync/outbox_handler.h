#pragma once
// Who sends the outbox records of one type. The drain knows no record type: the composition root registers a
// handler for each type in OutboxHandlers, so a new offline feature adds one registration at the root instead
// of a branch in the drain.
//
// The drain calls, per record: send (the request only), then, once the backend has accepted the record,
// recordAccepted and its own bookkeeping (identifier map, "synced"). A failure of those local writes never
// sends the record again from this process: the drain keeps the acceptance in memory and repeats only the
// local writes at its next pass, so recordAccepted must be safe to run twice.

#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <optional>
#include <qcorotask.h>
#include <utility>

class OutboxBackend;

// What the backend's acceptance of a record leaves behind.
struct OutboxAccepted {
    std::optional<QString> serverId; // the backend's identifier of what the record created, when it has one
    // Identifiers of further things the record created, by part name ("invoice"); kept in the identifier
    // map under outboxDependencyKey.
    QList<std::pair<QString, QString>> partIds;
    QString logLine; // the developer log line written once the acceptance is stored
    Json details;    // what the handler's local writes need of the backend's answer
};

class OutboxHandler
{
public:
    virtual ~OutboxHandler() = default;

    // Sends the record through `backend`. None: the record waits for a later pass, untouched (or it was
    // failed here, e.g. an orphaned dependant). A failed request throws its HttpException, which the drain
    // classifies; an unreadable payload throws any other exception and fails the record.
    virtual QCoro::Task<std::optional<OutboxAccepted>> send(const Json &record,
                                                            const OutboxBackend &backend) = 0;
    // The feature's local writes after the backend accepted the record.
    virtual QCoro::Task<void> recordAccepted(const Json &record, const OutboxAccepted &accepted);
    // The backend rejected the record for good; the feature may undo what it showed.
    virtual void onRejected(const Json &record);
    // A pass of the drain ended.
    virtual QCoro::Task<void> afterPass();
};
