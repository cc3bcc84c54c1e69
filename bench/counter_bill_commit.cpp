// One counter bill's writes, the outbox record and its provisional order, committed to the local database in
// one WAL transaction and awaited the way the counter screen awaits them; and the whole submission of a
// counter bill by its controller (totals, request, identifiers, invoice number and commit). Budget: 2 ms per
// bill.

#include "core/models/json_value.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "services/local_db_service/local_database_service.h"
#include "services/local_db_service/outbox_record.h"
#include "services/storage_service/id_gen.h"
#include "services/storage_service/key_value_container.h"
#include "support/run_to_end.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <qcorotask.h>

namespace
{

Json billRequest(const QString &clientId)
{
    Json items = Json::array();
    for (int i = 0; i < 12; ++i)
        items.push_back({{"menuItemId", "item-" + std::to_string(i)},
                         {"name", "Paneer Butter Masala"},
                         {"quantity", 2},
                         {"price", 249.5},
                         {"taxes", {{{"name", "CGST"}, {"rate", 2.5}}, {{"name", "SGST"}, {"rate", 2.5}}}}});
    return {{"items", items},
            {"paymentMethod", "cash"},
            {"subtotal", 5988.0},
            {"grandTotal", 6287.4},
            {"tableId", "t-4"},
            {"idempotencyKey", clientId.toStdString()},
            {"invoiceNumber", "AB12-000042"},
            {"clientCreatedAt", "2025-03-07T12:30:00.000"}};
}

Json provisionalOrder(const QString &clientId, const Json &request)
{
    return {{"id", clientId.toStdString()},
            {"orderNumber", IdGen::provisionalOrderNumber(clientId).toStdString()},
            {"status", "completed"},
            {"items", request.at("items")},
            {"totalAmount", request.at("grandTotal")},
            {"createdAt", "2025-03-07T12:30:00.000"},
            {"updatedAt", "2025-03-07T12:30:00.000"}};
}

QCoro::Task<void> commitBill(LocalDatabaseService &db, OutboxId id)
{
    Json request = billRequest(id.id);
    Json order = provisionalOrder(id.id, request);
    auto task = db.enqueueBill(makeOutboxRecord(id, QString::fromLatin1(OutboxType::manualBilling),
                                                QStringLiteral("order"), std::move(request)),
                               std::move(order));
    co_await std::move(task);
}

void BM_CounterBillCommit(benchmark::State &state)
{
    state.SetLabel("budget 2 ms of CPU");
    QTemporaryDir dir;
    LocalDatabaseService db(dir.path() + QStringLiteral("/tunzo_local.db"));
    runToEnd(db.open());
    std::int64_t seq = 0;
    for (auto _ : state) {
        ++seq;
        const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
        const OutboxId id{QStringLiteral("dev-bench-") + QString::number(now, 36) + QLatin1Char('-') +
                              QString::number(seq, 36),
                          seq, now};
        runToEnd(commitBill(db, id));
    }
}
BENCHMARK(BM_CounterBillCommit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same with the client identifier and invoice number taken from the settings file's counters, each on
// disk before it is handed out: what numbering a record outside its own transaction costs (other features'
// records take their number this way; a counter bill takes both in its transaction, see the next benchmark).
void BM_CounterBillWithIdentifiers(benchmark::State &state)
{
    state.SetLabel("budget 2 ms of CPU");
    QTemporaryDir dir;
    Get::put(new KeyValueContainer(dir.path() + QStringLiteral("/settings.json")), true);
    LocalDatabaseService db(dir.path() + QStringLiteral("/tunzo_local.db"));
    runToEnd(db.open());
    for (auto _ : state) {
        const OutboxId id = IdGen::next();
        benchmark::DoNotOptimize(IdGen::nextInvoiceNumber());
        runToEnd(commitBill(db, id));
    }
    Get::reset();
}
BENCHMARK(BM_CounterBillWithIdentifiers)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The counter bill's own submission of a twelve-line bill, from the button to the committed bill (no
// printer is installed, so nothing follows the commit). The settings file's copies of the two counters
// follow on the event loop, after the bill is kept.
void BM_CounterBillSubmission(benchmark::State &state)
{
    state.SetLabel("budget 2 ms of CPU");
    QTemporaryDir dir;
    DevLog::setSink([](const QString &) {});
    Get::put(new KeyValueContainer(dir.path() + QStringLiteral("/settings.json")), true);
    Get::put<CredentialStore>(new InMemoryCredentialStore, true);
    Get::put(new LocalDatabaseService(dir.path() + QStringLiteral("/tunzo_local.db")), true);
    auto *bill = Get::put(new ManualBillController, true);
    TableModel table;
    table.id = QStringLiteral("t-4");
    table.restaurantId = QStringLiteral("r-1");
    table.tableNumber = QStringLiteral("T4");
    bill->setSelectedTable(table);
    QList<MenuItem> dishes;
    for (int i = 0; i < 12; ++i) {
        MenuItem dish;
        dish.id = QStringLiteral("item-") + QString::number(i);
        dish.name = QStringLiteral("Paneer Butter Masala");
        dish.variants = {MenuVariants{QStringLiteral("full"), {}, 249.5}};
        dishes << dish;
    }
    payment_settings::Charge gst;
    gst.name = QStringLiteral("GST");
    gst.type = QStringLiteral("percentage");
    gst.value = JsonNumber(5);
    gst.isActive = true;
    bill->addCustomCharge(gst);
    for (auto _ : state) {
        state.PauseTiming();
        for (const MenuItem &dish : dishes) {
            bill->addItem(dish);
            bill->addItem(dish);
        }
        state.ResumeTiming();
        runToEnd(bill->onPrintBill());
    }
    Get::reset();
    DevLog::setSink(nullptr);
}
BENCHMARK(BM_CounterBillSubmission)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
