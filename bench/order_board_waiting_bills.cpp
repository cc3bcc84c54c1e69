// The order board with this device's counter bills waiting for the backend, beside the same board with
// none, in one run: opening the Orders page (its toolbar and desktop table built, its first page from a
// loopback backend with the waiting bills on top, painted) and ringing one more bill while it is open (the
// bill committed, the outbox count, the board and its counts taking it). Budgets: the page with 1,000
// waiting within 1.5 x of its figure with none and 30 MB more memory; one more bill within 1.1 x. The
// "x_none" counter is the ratio, and "extra_MB" the memory beyond the page with none. For reference, no
// budget: the same page opened on a narrow window, with its order cards.

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/mobile/orders_screen_mobile.h"
#include "features/admin/orders/widgets/order_search_bar.h"
#include "platform/connectivity_monitor.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "services/local_db_service/local_database_service.h"
#include "services/local_db_service/outbox_record.h"
#include "services/network/http_client.h"
#include "services/storage_service/id_gen.h"
#include "services/storage_service/key_value_container.h"
#include "support/loopback_server.h"
#include "support/resident_memory.h"
#include "support/run_to_end.h"
#include "sync/sync_controller.h"

#include <QCoreApplication>
#include <QHash>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <optional>

namespace
{

constexpr int kWaiting = 1000;

// A twelve-line counter bill as counter billing commits it: its outbox record and its provisional order.
QCoro::Task<void> ringBill(LocalDatabaseService &db, std::int64_t seq)
{
    const QString id = QStringLiteral("dev-bench-%1").arg(seq, 6, 10, QLatin1Char('0'));
    Json items = Json::array();
    for (int i = 0; i < 12; ++i)
        items.push_back({{"menuItemId", "item-" + std::to_string(i)},
                         {"name", "Paneer Butter Masala"},
                         {"quantity", 2},
                         {"price", 249.5}});
    const Json request{{"items", items}, {"tableId", "t-4"}, {"grandTotal", 6287.4}};
    const Json order{{"_id", id.toStdString()},
                     {"orderNumber", "OFFLINE-" + std::to_string(seq)},
                     {"status", "completed"},
                     {"tableId", "t-4"},
                     {"items", items},
                     {"charges", {{"subTotal", 5988.0}, {"grandTotal", 6287.4}}},
                     {"createdAt", "2026-12-14T12:30:00.000Z"}};
    const OutboxId outboxId{id, seq, 1765715400000 + seq};
    Json record = makeOutboxRecord(outboxId, QString::fromLatin1(OutboxType::manualBilling),
                                   QStringLiteral("order"), request);
    // Made before it is awaited: GCC 12 destroys the temporaries of a co_await's full expression twice.
    auto task = db.enqueueBill(std::move(record), order);
    co_await std::move(task);
}

QCoro::Task<void> ringBills(LocalDatabaseService &db, int count, std::int64_t &seq)
{
    for (int i = 0; i < count; ++i)
        co_await ringBill(db, ++seq);
}

Json serverPage()
{
    Json orders = Json::array();
    for (int i = 0; i < 20; ++i)
        orders.push_back({{"_id", "665f0000000000000000" + std::to_string(1000 + i)},
                          {"orderNumber", "ORD-17-" + std::to_string(i)},
                          {"status", "pending"},
                          {"charges", {{"grandTotal", 480}}}});
    return {{"success", true},
            {"data", orders},
            {"pagination", {{"page", 1}, {"limit", 20}, {"totalOrders", 20}, {"totalPages", 1}}}};
}

// The signed-in till on a loopback backend, its local store holding `waiting` bills, and the board's
// controller that a sign-in registers, with the loads of the sign-in done (the counts, which read every
// waiting bill once, and the day's orders).
struct Till {
    explicit Till(int waiting)
    {
        DevLog::setSink([](const QString &) {});
        Get::put(new KeyValueContainer(dir.path() + QStringLiteral("/settings.json")), true);
        db = Get::put(new LocalDatabaseService(dir.path() + QStringLiteral("/tunzo_local.db")), true);
        server.reply("GET", QStringLiteral("/api/orders"),
                     jsonReply(200, QByteArray::fromStdString(serverPage().dump())));
        server.reply("GET", QStringLiteral("/api/orders/count"),
                     jsonReply(200, R"({"counts":{"pending":20}})"));
        SyncController::Options syncOptions;
        syncOptions.client = &client; // no token: the drain sends nothing meanwhile
        syncOptions.monitor = &monitor;
        sync = Get::put(new SyncController(syncOptions), true);
        runToEnd(ringBills(*db, waiting, seq));
        runToEnd(sync->refreshOutboxCount());
        board = signIn();
    }
    ~Till()
    {
        board.reset();
        Get::reset();
        DevLog::setSink(nullptr);
    }

    std::unique_ptr<AdminOrderController> signIn()
    {
        AdminOrderController::Options options;
        options.client = &client;
        options.sync = sync;
        options.showMessage = [](const QString &) {};
        options.windowWidth = [] { return 1400; };
        options.loadOnReady = false;
        auto signedIn = std::make_unique<AdminOrderController>(options);
        signedIn->onInit();
        runToEnd(signedIn->fetchOrderStatusCount());
        runToEnd(signedIn->fetchOrders(true));
        return signedIn;
    }

    QTemporaryDir dir;
    LoopbackServer server;
    HttpClient client{{.baseUrl = server.baseUrl()}};
    ManualConnectivityMonitor monitor;
    LocalDatabaseService *db = nullptr;
    SyncController *sync = nullptr;
    std::int64_t seq = 0;
    std::unique_ptr<AdminOrderController> board;
};

// The Orders page opened from the staff navigation: its toolbar and table built, its filters cleared and its
// first page loaded, then painted.
struct OrdersPage {
    explicit OrdersPage(AdminOrderController &board) : bar(&board, /*wide=*/true), table(&board)
    {
        bar.resize(1400, 60);
        table.resize(1400, 900);
        bar.show();
        table.show();
        board.clearAllFilters(/*fetch=*/false);
        runToEnd(board.fetchOrders(false));
        benchmark::DoNotOptimize(bar.grab());
        benchmark::DoNotOptimize(table.view()->grab());
    }

    OrderSearchBar bar;
    OrderTableDesktop table;
};

// The same page on a narrow window: the toolbar and the order cards, painted once the cards follow the list.
struct NarrowOrdersPage {
    explicit NarrowOrdersPage(AdminOrderController &board) : page(&board)
    {
        page.resize(600, 900);
        page.show();
        board.clearAllFilters(/*fetch=*/false);
        runToEnd(board.fetchOrders(false));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(page.grab());
    }

    OrdersScreenMobile page;
};

// The figures of the board with none, for the ratios of the same benchmark with bills waiting.
QHash<QString, double> &withNone()
{
    static QHash<QString, double> figures;
    return figures;
}

void reportBeside(benchmark::State &state, const QString &name, double secondsPerIteration,
                  std::optional<double> megabytes = std::nullopt)
{
    const QString memory = name + QStringLiteral("/MB");
    if (state.range(0) == 0) {
        withNone().insert(name, secondsPerIteration);
        if (megabytes)
            withNone().insert(memory, *megabytes);
        return;
    }
    if (const double none = withNone().value(name); none > 0)
        state.counters["x_none"] = secondsPerIteration / none;
    if (megabytes)
        state.counters["extra_MB"] = *megabytes - withNone().value(memory);
}

template <class Page> void openPage(benchmark::State &state, const QString &name, const char *budget)
{
    state.SetLabel(state.range(0) == 0 ? "reference: the board with none" : budget);
    Till till(static_cast<int>(state.range(0)));
    double grown = 0;
    double seconds = 0;
    for (auto _ : state) {
        const double before = residentMegabytes();
        const auto start = std::chrono::steady_clock::now();
        auto page = std::make_unique<Page>(*till.board);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        grown = std::max(grown, residentMegabytes() - before);
        state.PauseTiming();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["memory_MB"] = grown;
    reportBeside(state, name, seconds / static_cast<double>(state.iterations()), grown);
}
void openBoard(benchmark::State &state)
{
    openPage<OrdersPage>(state, QStringLiteral("open"), "budget 1.5 x the board with none, 30 MB more");
}
BENCHMARK(openBoard)->Arg(0)->Arg(kWaiting)->Unit(benchmark::kMillisecond)->Iterations(10);

// For reference, no budget: the narrow page's cards.
void openNarrowBoard(benchmark::State &state)
{
    openPage<NarrowOrdersPage>(state, QStringLiteral("openNarrow"), "no budget: beside the board with none");
}
BENCHMARK(openNarrowBoard)->Arg(0)->Arg(kWaiting)->Unit(benchmark::kMillisecond)->Iterations(3);

void ringOneMoreBill(benchmark::State &state)
{
    state.SetLabel(state.range(0) == 0 ? "reference: the board with none"
                                       : "budget 1.1 x the board with none");
    Till till(static_cast<int>(state.range(0)));
    OrdersPage page(*till.board);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The bill committed, then what the program does once a counter bill is kept: the outbox count,
        // the board's list and its counts, the table painted.
        runToEnd(ringBill(*till.db, ++till.seq));
        runToEnd(till.sync->refreshOutboxCount());
        runToEnd(till.board->showCommittedCounterBills());
        runToEnd(till.board->fetchOrderStatusCount());
        benchmark::DoNotOptimize(page.table.view()->grab());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    reportBeside(state, QStringLiteral("ring"), seconds / static_cast<double>(state.iterations()));
}
BENCHMARK(ringOneMoreBill)->Arg(0)->Arg(kWaiting)->Unit(benchmark::kMillisecond)->Iterations(50);

// For reference, no budget: the sign-in's loads of a fresh board controller, which read and parse every
// waiting bill once (the board keeps them from then on).
void signInLoads(benchmark::State &state)
{
    state.SetLabel("reference: a sign-in's first read of the waiting bills");
    Till till(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(till.signIn());
}
BENCHMARK(signInLoads)->Arg(0)->Arg(kWaiting)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
