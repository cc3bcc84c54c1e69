// The outbox drain sending 1,000 queued status changes, one after another, to a loopback backend.
// Budget: at least 500 records per second (the "items_per_second" counter).

#include "sync/outbox_drain.h"
#include "platform/get.h"
#include "services/local_db_service/local_database_service.h"
#include "services/local_db_service/outbox_record.h"
#include "services/network/http_client.h"
#include "services/storage_service/id_gen.h"
#include "services/storage_service/key_value_container.h"
#include "shell/sync_wiring.h"
#include "support/loopback_server.h"
#include "support/run_to_end.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <qcorotask.h>

namespace
{

// Each iteration queues recordsPerDrain records in a database under a temporary folder, then times
// one drain that sends them to a loopback server. Queueing is kept off the clock, so the figure
// covers the sending alone. The fill loop and the reported item count use the same constant and
// must stay in step.
constexpr int recordsPerDrain = 1000;

QCoro::Task<void> enqueueStatusChanges(LocalDatabaseService &db)
{
    for (int i = 0; i < recordsPerDrain; ++i) {
        // Every record names order o1, so the one reply registered for that order's path can
        // answer them all; another orderId would need its own.
        Json record = makeOutboxRecord(IdGen::next(), QString::fromLatin1(OutboxType::orderStatus),
                                       QStringLiteral("order"), Json{{"orderId", "o1"}, {"status", "ready"}});
        co_await db.enqueueOutbox(std::move(record));
    }
}

void BM_OutboxDrain(benchmark::State &state)
{
    state.SetLabel("budget 500 items/s at least");
    QTemporaryDir dir;
    Get::put(new KeyValueContainer(dir.path() + QStringLiteral("/settings.json")), true);
    auto &db = *Get::put(new LocalDatabaseService(dir.path() + QStringLiteral("/tunzo_local.db")), true);
    LoopbackServer server;
    server.reply("PUT", QStringLiteral("/api/orders/status/o1"), jsonReply(200, R"({"success":true})"));
    HttpClient client({.baseUrl = server.baseUrl()});
    client.setTokenReader([] { return QStringLiteral("tok"); }); // the drain sends only while signed in
    registerOutboxHandlers();
    OutboxDrain drain(client, [] { return true; }, {});
    for (auto _ : state) {
        state.PauseTiming();
        runToEnd(enqueueStatusChanges(db));
        server.clearRequests();
        state.ResumeTiming();
        runToEnd(drain.drain());
    }
    // Three iterations count as 3,000 items, which holds only if each drain sends everything
    // queued for it.
    state.SetItemsProcessed(state.iterations() * recordsPerDrain);
    // Comes before dir leaves scope, because QTemporaryDir then deletes the folder holding the
    // settings and database files.
    Get::reset();
}
BENCHMARK(BM_OutboxDrain)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
