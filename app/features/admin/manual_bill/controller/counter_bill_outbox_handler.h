#pragma once
// Sends "manual_billing" records: a counter bill rung up offline, posted with its idempotencyKey. The
// backend's answer names the order and the invoice it created; once the bill is accepted, its provisional
// order leaves the order board (the real one arrives from the backend).

#include "sync/outbox_handler.h"

class CounterBillOutboxHandler : public OutboxHandler
{
public:
    QCoro::Task<std::optional<OutboxAccepted>> send(const Json &record,
                                                    const OutboxBackend &backend) override;
    QCoro::Task<void> recordAccepted(const Json &record, const OutboxAccepted &accepted) override;
};
