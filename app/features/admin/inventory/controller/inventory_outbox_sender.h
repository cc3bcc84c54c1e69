#pragma once
// Sends the stock book's outbox records ("inventory_item", "inventory_txn") for the outbox drain, and, only
// once the backend has accepted one, marks the stored item or movement synced (with the server's reading of
// a movement) or, for a record given up, failed. It needs no InventoryService; when one is registered it is
// told what changed so that it refreshes once the pass is over. A rejected record is told to the user
// through UserFeedback.
//
//   InventoryOutboxSender sender(backend.client());
//   OutboxAccepted accepted = co_await sender.send(record);     // the request only; throws HttpException
//   co_await InventoryOutboxSender::recordAccepted(record, accepted); // the local writes, safe to repeat
//   InventoryOutboxSender::onRejected(record);                   // the drain gave the record up

#include "core/models/json_value.h"
#include "features/admin/inventory/controller/inventory_api.h"
#include "sync/outbox_handler.h"

#include <qcorotask.h>

class InventoryOutboxSender
{
public:
    explicit InventoryOutboxSender(HttpClient &client);

    // Sends the record; what the local writes need of the answer travels in the acceptance's details.
    QCoro::Task<OutboxAccepted> send(const Json &record);
    static QCoro::Task<void> recordAccepted(Json record, OutboxAccepted accepted);
    static void onRejected(const Json &record);

private:
    static QCoro::Task<void> markRejected(Json record);

    InventoryApi _api;
};
