#pragma once
// Sends the stock book's outbox records ("inventory_item", "inventory_txn") for the outbox drain, and marks
// the stored item or movement synced or failed. It works whether or not an InventoryService is registered;
// when one is, it tells it what changed so that it refreshes once the pass is over. A rejected record is
// told to the user through UserFeedback.
//
//   InventoryOutboxSender sender(DioClient::instance().dio());
//   co_await sender.send(record);   // throws the client's HttpException for the drain to classify
//   sender.onRejected(record);      // the drain gave the record up
//   co_await sender.afterPass();    // once at the end of every drain pass

#include "core/models/json_value.h"
#include "features/admin/inventory/controller/inventory_api.h"

#include <qcorotask.h>

class InventoryOutboxSender
{
public:
    explicit InventoryOutboxSender(HttpClient &client);

    QCoro::Task<void> send(const Json &record);
    void onRejected(const Json &record);
    QCoro::Task<void> afterPass();

private:
    QCoro::Task<void> sendItem(const Json &payload);
    QCoro::Task<void> sendTxn(const Json &payload);
    // Static: it may outlive the handler by a moment.
    static QCoro::Task<void> markRejected(Json record);

    InventoryApi _api;
};
