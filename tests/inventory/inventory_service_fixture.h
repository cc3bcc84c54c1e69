#pragma once
// A signed-in stock book on a loopback backend and the test's own local database: the registered
// InventoryService, a recorder of what the user is told, and helpers to seed and read the stock stores and
// the outbox.

#include "support/sync_fixture.h"

#include "features/admin/inventory/controller/inventory_service.h"
#include "localization/app_translations.h"
#include "platform/translator.h"
#include "support/recording_user_feedback.h"
#include "support/task_runner.h"
#include "support/wait_until.h"
#include "sync/outbox_drain.h"

class InventoryServiceFixture : public SyncFixture
{
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        feedback = &RecordingUserFeedback::install();
        Translator::instance().setTable(AppTranslations::keys());
        server.reply("GET", "/api/inventory/items", jsonReply(200, R"({"items":[]})"));
        server.reply("GET", "/api/inventory/transactions", jsonReply(200, R"({"transactions":[]})"));
    }

    // Registers the service as a sign-in does (its start-up refresh included) and waits for it to settle.
    void startService()
    {
        InventoryService::Options options;
        options.client = client.get();
        options.remoteChangeDelay = remoteChangeDelay;
        service = Get::put(new InventoryService(options), true);
        settle();
    }

    void settle()
    {
        ASSERT_TRUE(waitUntil([&] { return !service->isRefreshing(); }));
    }

    void seedItem(const char *id, const char *name, double quantity, const char *unit = "piece",
                  InventorySyncState state = InventorySyncState::synced)
    {
        InventoryItem item;
        item.id = id;
        item.name = name;
        item.unit = unit;
        item.currentQuantity = item.serverQuantity = quantity;
        item.createdAt = item.updatedAt = QDateTime::currentDateTime();
        item.syncStatus = state;
        await(db.putStockItem(item.toJson()));
        if (state != InventorySyncState::synced)
            return;
        // The server lists what this device has synced.
        serverItems.push_back(
            Json{{"clientId", id}, {"name", name}, {"unit", unit}, {"currentQuantity", quantity}});
        server.reply("GET", "/api/inventory/items",
                     jsonReply(200, QByteArray::fromStdString(Json{{"items", serverItems}}.dump())));
    }

    InventoryItem shown(const QString &id) const
    {
        for (const InventoryItem &item : service->items())
            if (item.id == id)
                return item;
        ADD_FAILURE() << "no item " << id.toStdString();
        return {};
    }

    std::optional<InventoryTxn> storedTxn(const QString &id)
    {
        const auto map = await(db.getStockTxn(id));
        return map ? std::optional(InventoryTxn::fromJson(*map)) : std::nullopt;
    }

    // Pending outbox records of the stock book, oldest first.
    QList<Json> stockRecords()
    {
        QList<Json> records;
        for (const Json &record : await(db.getPendingOutbox()))
            if (record.value("entity", "") == "inventory")
                records.append(record);
        return records;
    }

    void runDrain()
    {
        OutboxDrain drain(*client, [] { return true; }, {});
        const auto result = runTask(drained(drain));
        ASSERT_TRUE(result.finished);
        ASSERT_FALSE(result.error);
    }

    static QCoro::Task<bool> drained(OutboxDrain &drain)
    {
        co_await drain.drain();
        co_return true;
    }

    InventoryService *service = nullptr;
    RecordingUserFeedback *feedback = nullptr;
    Json serverItems = Json::array();
    std::chrono::milliseconds remoteChangeDelay{500};
};
