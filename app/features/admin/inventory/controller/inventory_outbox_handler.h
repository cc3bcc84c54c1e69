#pragma once
// Hands the stock records ("inventory_item", "inventory_txn") to the inventory service, which is registered
// only while an administrator is signed in; until then they wait in the outbox.

#include "sync/outbox_handler.h"

class InventoryOutboxHandler : public OutboxHandler
{
public:
    QCoro::Task<std::optional<OutboxAccepted>> send(const Json &record,
                                                    const OutboxBackend &backend) override;
    void onRejected(const Json &record) override;
    QCoro::Task<void> afterPass() override;
};
