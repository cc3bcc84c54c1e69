/*
 * Connects the generic synchronisation to the features through outbox handlers keyed by record
 * type and follow-ups for the screens after a refresh. The handlers go into a shared registry,
 * which the root binding fills before it creates the SyncController; the follow-ups are moved into
 * the returned module list.
 */
#include "shell/sync_wiring.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/inventory/controller/inventory_outbox_handler.h"
#include "features/admin/manual_bill/controller/counter_bill_outbox_handler.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/outbox_record.h"
#include "sync/http_outbox_handler.h"
#include "sync/order_status_outbox_handler.h"
#include "sync/outbox_handlers.h"

#include <memory>

void registerOutboxHandlers()
{
    OutboxHandlers &handlers = OutboxHandlers::instance();
    handlers.add(QLatin1String(OutboxType::manualBilling), std::make_shared<CounterBillOutboxHandler>());
    handlers.add(QLatin1String(OutboxType::orderStatus), std::make_shared<OrderStatusOutboxHandler>());
    handlers.add(QLatin1String(OutboxType::http), std::make_shared<HttpOutboxHandler>());
    // One instance serves both inventory types, so item and transaction records pass through the
    // same object.
    const auto stock = std::make_shared<InventoryOutboxHandler>();
    handlers.add(QLatin1String(OutboxType::inventoryItem), stock);
    handlers.add(QLatin1String(OutboxType::inventoryTxn), stock);
}

std::vector<SyncModule> appSyncModules(SyncController &sync)
{
    SyncModuleFollowUps followUps;
    // The controller is looked up when the follow-up runs, so one registered later is found and an
    // absent one is skipped. The lambda captures nothing, which matters for a coroutine: captures
    // live in the lambda object and not in the coroutine frame.
    followUps.afterMenu = []() -> QCoro::Task<void> {
        if (auto *bill = Get::maybeFind<ManualBillController>())
            co_await bill->reloadMenuFromCache();
    };
    // Unlike the menu follow-up, this one returns no task: the loads are spawned and run on
    // without being waited for.
    followUps.afterPaymentSettings = [] {
        if (auto *auth = Get::maybeFind<AuthController>())
            GuardedZone::spawn(auth->loadPaymentSettings());
        if (auto *bill = Get::maybeFind<ManualBillController>())
            GuardedZone::spawn(bill->fetchPaymentSettings());
    };
    followUps.afterTables = [] {
        if (auto *bill = Get::maybeFind<ManualBillController>())
            GuardedZone::spawn(bill->getTableList());
    };
    return dataSyncModules(sync, std::move(followUps));
}
