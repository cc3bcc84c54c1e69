#pragma once
// Sends "http" records: a stored request (method, API path, optional body) replayed as it was made, with the
// identifier of an order made offline put in place of "{id}". Deleting what the backend no longer knows
// (404) has reached its goal.

#include "sync/outbox_handler.h"

class HttpOutboxHandler : public OutboxHandler
{
public:
    QCoro::Task<std::optional<OutboxAccepted>> send(const Json &record,
                                                    const OutboxBackend &backend) override;
};
