#pragma once
// Sends the stock records ("inventory_item", "inventory_txn") on the drain's backend, whether or not the
// stock page was ever opened, and marks them synced locally once the backend accepted them.

#include "sync/outbox_handler.h"

class InventoryOutboxHandler : public OutboxHandler
{
public:
    QCoro::Task<std::optional<OutboxAccepted>> send(const Json &record,
                                                    const OutboxBackend &backend) override;
    QCoro::Task<void> recordAccepted(const Json &record, const OutboxAccepted &accepted) override;
    void onRejected(const Json &record) override;
    QCoro::Task<void> afterPass() override;
};
