#pragma once
// Sends "order_status" records: the status change of an order, addressed by the backend's identifier or, for
// an order made offline on this device, by the counter bill it depends on.

#include "sync/outbox_handler.h"

class OrderStatusOutboxHandler : public OutboxHandler
{
public:
    QCoro::Task<std::optional<OutboxAccepted>> send(const Json &record,
                                                    const OutboxBackend &backend) override;
};
