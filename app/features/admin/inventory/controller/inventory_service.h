#pragma once
// The stock store; registered by an admin sign-in before the inventory controller and removed after it.
// The outbox drain hands it the stock records ("inventory_item", "inventory_txn") to send.

#include "core/models/json_value.h"

#include <QObject>
#include <qcorotask.h>

class InventoryService : public QObject
{
    Q_OBJECT
public:
    explicit InventoryService(QObject *parent = nullptr);

    // Sends one stock record; a failure reaches the drain unchanged so that it can classify it.
    virtual QCoro::Task<void> replayOutbox(Json record);
    // The backend rejected the record for good.
    virtual void onOutboxFailed(const Json &record);
    // A drain pass ended.
    virtual QCoro::Task<void> afterDrain();
};
