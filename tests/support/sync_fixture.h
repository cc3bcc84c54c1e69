#pragma once
// A signed-in session on a loopback backend: the stored token, the local database of this test, a REST
// client on the loopback server, the program's outbox handlers, and the captured developer log.

#include "support/network_fixture.h"
#include "support/storage_test_support.h"

#include "services/local_db_service/outbox_record.h"
#include "services/storage_service/id_gen.h"
#include "shell/sync_wiring.h"

#include <gtest/gtest.h>

class SyncFixture : public NetworkFixture
{
protected:
    void SetUp() override
    {
        NetworkFixture::SetUp();
        registerMemoryKeyring();
        await(StorageService::init());
        await(StorageService().setAccessToken(QStringLiteral("tok")));
        storedToken = QStringLiteral("tok");
        registerOutboxHandlers();
    }

    // Enqueues a fresh record of the type and payload; returns its client identifier.
    QString enqueue(const char *type, Json payload, std::optional<QString> dependsOn = {})
    {
        const OutboxId id = IdGen::next();
        await(db.enqueueOutbox(makeOutboxRecord(id, QString::fromLatin1(type), QStringLiteral("order"),
                                                std::move(payload), dependsOn)));
        return id.id;
    }

    // A counter bill stamped the way counter billing stamps it.
    QString enqueueBill(const std::string &customer = "Asha")
    {
        const OutboxId id = IdGen::next();
        Json payload{{"user", {{"name", customer}}},
                     {"items", Json::array({{{"menuItemId", "m1"}, {"quantity", 2}}})},
                     {"idempotencyKey", id.id.toStdString()}};
        await(db.enqueueOutbox(makeOutboxRecord(id, QLatin1String(OutboxType::manualBilling),
                                                QStringLiteral("order"), std::move(payload))));
        return id.id;
    }

    // Every outbox record of an entity ("table", "invoice"), whatever its status.
    QList<Json> entityRecords(const std::string &entity)
    {
        QList<Json> records;
        const auto statuses = await(db.getOutboxStatusByClient());
        for (auto it = statuses.begin(); it != statuses.end(); ++it) {
            const auto found = await(db.getOutboxRecord(it.key()));
            if (found && found->value("entity", "") == entity)
                records.append(*found);
        }
        return records;
    }

    Json record(const QString &clientId) { return await(db.getOutboxRecord(clientId)).value_or(Json()); }
    std::string statusOf(const QString &clientId) { return record(clientId).value("status", "(gone)"); }

    LocalDatabaseService &db = LocalDatabaseService::instance();
};
