/*
 * Drives SyncController through whole runs against a scripted server, with a fixed clock, a
 * hand-set connectivity monitor and recorded instead of real waits. A run refreshes the modules,
 * retries the failing ones, queues what still fails and stores the day once nothing is left open;
 * the tests read the outcome from the requests, the controller's state, the database and
 * StorageService. Work started by a connectivity change or by onInit() gives the test no task to
 * await, so those tests poll or wait a short while. The last test checks the sorting of local disk
 * errors by itself.
 */
#include "support/sync_fixture.h"

#include "core/utils/clock.h"
#include "platform/connectivity_monitor.h"
#include "platform/cross_process_lock.h"
#include "services/local_db_service/sqlite_db.h"
#include "support/task_runner.h"
#include "sync/sync_controller.h"
#include "sync/sync_failures.h"

#include <QSet>
#include <QTest>

namespace
{

const QDateTime fixedNow(QDate(2026, 12, 14), QTime(9, 30));

class SyncControllerTest : public SyncFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the server and the client used below belong to the
        // base fixture.
        SyncFixture::SetUp();
        AppClock::setNow([] { return fixedNow; });
        // Paths a test does not script answer 200 with an empty object, so a module fails only
        // where a test makes it fail.
        server.setFallback(jsonReply(200, "{}"));
        SyncController::Options options;
        options.client = client.get();
        options.monitor = &monitor;
        // Notes the delay and returns at once, so the retry pauses can be checked without being
        // sat through. It captures the fixture, which outlives the controller because TearDown()
        // destroys the controller first.
        options.wait = [this](std::chrono::milliseconds delay) -> QCoro::Task<void> {
            waits << delay.count();
            co_return;
        };
        sync = std::make_unique<SyncController>(options);
        // The modules are built from the controller itself, so they can be set only once it
        // exists.
        sync->setModules(appSyncModules(*sync));
    }

    void TearDown() override
    {
        // An empty function takes the fixed time out again; the clock is shared, so the setting
        // would otherwise reach later tests.
        AppClock::setNow({});
        // The controller was given a plain pointer to the client, so it has to go before the base
        // fixture is torn down.
        sync.reset();
        SyncFixture::TearDown();
    }

    // The assertion ends just this helper, not the calling test, which goes on with its own checks
    // after a run that did not finish.
    void run(bool force = false)
    {
        const auto result = runTask(runSync(force));
        ASSERT_TRUE(result.finished);
    }

    QCoro::Task<bool> runSync(bool force)
    {
        co_await sync->syncAllData(force);
        co_return true;
    }

    // Being a set, it drops order and repeats, and the query is left out: a path requested three
    // times looks the same as one requested once. Tests that care about counts use requestsTo()
    // instead.
    QSet<QString> requestedPaths() const
    {
        QSet<QString> paths;
        for (const CapturedRequest &request : server.requests())
            paths << request.path;
        return paths;
    }

    // Has to be the same day as fixedNow, otherwise the controller sees the day as still open.
    void markTodayDone() { StorageService().setLastFullSyncDate(QStringLiteral("2026-12-14")); }

    // Declared before sync, which holds a pointer to it, so it is destroyed after the controller.
    ManualConnectivityMonitor monitor;
    std::unique_ptr<SyncController> sync;
    QList<qint64> waits;
};

TEST_F(SyncControllerTest, FullRunRefreshesEveryModuleAndRecordsTheDay)
{
    run();

    const QSet<QString> expected{"/api/restaurant/inventory/",
                                 "/api/analytics/dashboard",
                                 "/api/analytics/menu-performance",
                                 "/api/analytics/revenue",
                                 "/api/analytics/orders",
                                 "/api/analytics/payment-stats",
                                 "/api/analytics/hourly-trends",
                                 "/api/table/",
                                 "/api/category",
                                 "/api/menu/",
                                 "/api/auth/banners",
                                 "/api/auth/settings/payment",
                                 "/api/orders/count",
                                 "/api/orders",
                                 "/api/user/feedback/restaurant"};
    EXPECT_EQ(requestedPaths(), expected); // no guest number stored: no guest module requests
    const QUrlQuery orders = server.requestsTo("/api/orders").at(0).query;
    EXPECT_EQ(orders.queryItemValue("page"), "1");
    EXPECT_EQ(orders.queryItemValue("limit"), "200");
    // The orders window opens three days before the fixed 14 December, at midnight whatever the
    // time of day, here 9:30.
    EXPECT_EQ(orders.queryItemValue("startDate", QUrl::FullyDecoded), "2026-12-11T00:00:00Z");
    EXPECT_EQ(sync->status(), SyncStatus::synced);
    EXPECT_TRUE(sync->pendingModules().isEmpty());
    EXPECT_EQ(StorageService().lastFullSyncDate(), QStringLiteral("2026-12-14"));
    EXPECT_EQ(sync->lastSyncAt(), fixedNow);
    // Fifteen paths were requested, but a count is kept for these four modules alone.
    EXPECT_EQ(sync->moduleCounts().keys(), (QStringList{"categories", "menu", "orders", "tables"}));
    EXPECT_EQ(StorageService().syncSummary()->value("at", ""), "2026-12-14T09:30:00.000");
    // No pause was asked for, so no module needed a second try.
    EXPECT_TRUE(waits.isEmpty());
}

TEST_F(SyncControllerTest, LaterRunsOfTheDayOnlyDrainUnlessForced)
{
    markTodayDone();
    run();
    EXPECT_TRUE(server.requests().isEmpty());

    // Force overrides the day's mark, which is still set from above.
    run(true);
    EXPECT_FALSE(server.requestsTo("/api/orders/count").isEmpty());
}

TEST_F(SyncControllerTest, GuestModuleRunsOnlyForAStoredMobileNumber)
{
    StorageService().setUserInfo({QStringLiteral("Asha"), QStringLiteral("9876543210")});
    run();

    ASSERT_EQ(server.requestsTo("/api/user/invoices").size(), 1);
    EXPECT_EQ(server.requestsTo("/api/user/invoices").at(0).query.queryItemValue("mobile"), "9876543210");
    EXPECT_EQ(server.requestsTo("/api/public/notifications/history").size(), 1);
    EXPECT_EQ(server.requestsTo("/api/public/notifications/unread-count").size(), 1);
}

TEST_F(SyncControllerTest, ModuleFailingThreeTimesIsQueuedAndTheDayStaysOpen)
{
    // Every try fails: the first one and two retries make the three requests, with pauses of 2000
    // and then 4000 ms between them.
    server.reply("GET", "/api/auth/banners", jsonReply(500, "{}"));
    // An earlier day leaves today's refresh due and gives the check below a value that must
    // survive the failed run.
    StorageService().setLastFullSyncDate(QStringLiteral("2026-12-13"));

    run();

    EXPECT_EQ(server.requestsTo("/api/auth/banners").size(), 3);
    EXPECT_EQ(waits, (QList<qint64>{2000, 4000}));
    EXPECT_EQ(sync->pendingModules(), QStringList{"banners"});
    EXPECT_EQ(await(db.getSyncQueue()), QStringList{"banners"});
    EXPECT_EQ(sync->status(), SyncStatus::partiallySynced);
    EXPECT_EQ(StorageService().lastFullSyncDate(), QStringLiteral("2026-12-13"));
    EXPECT_TRUE(logText().contains("🔄 Retrying banners in 2s (Attempt 1/2)..."));
    EXPECT_TRUE(logText().contains("❌ Module banners failed after 2 retries. Queuing for later."));

    // The next run refreshes all modules again; a success takes the module off the queue.
    server.reply("GET", "/api/auth/banners", jsonReply(200, "{}"));
    // Forgets the first run's requests, so the single table request counted below proves that the
    // second run refreshed more than the queued module.
    server.clearRequests();
    run();
    EXPECT_EQ(server.requestsTo("/api/table/").size(), 1);
    EXPECT_TRUE(sync->pendingModules().isEmpty());
    EXPECT_TRUE(await(db.getSyncQueue()).isEmpty());
    EXPECT_EQ(sync->status(), SyncStatus::synced);
}

// A failed orders refresh must be queued like any other module, not counted as a finished day.
TEST_F(SyncControllerTest, FailedOrdersRefreshIsQueued)
{
    // The orders module asks for the count first, so failing that request fails the whole module,
    // which is queued under the name admin_orders.
    server.reply("GET", "/api/orders/count", jsonReply(500, "{}"));
    run();

    EXPECT_EQ(sync->pendingModules(), QStringList{"admin_orders"});
    EXPECT_FALSE(StorageService().lastFullSyncDate().has_value());
    EXPECT_TRUE(logText().contains("Error syncing admin orders: "));
}

TEST_F(SyncControllerTest, CallsDuringARunLeadToExactlyOneMoreRun)
{
    server.reply("GET", "/api/auth/banners", jsonReply(500, "{}")); // keeps the day open
    ScriptedReply slow = jsonReply(200, "{}");
    slow.delayMs = 200;
    // The slow answer keeps the first run busy for at least 200 ms, long enough for the three
    // further calls to arrive during it.
    server.reply("GET", "/api/orders/count", slow);

    // A QCoro task starts running when it is called, so this run is already under way before it is
    // handed to runTask() below.
    auto first = runSync(false);
    for (int i = 0; i < 3; ++i)
        runTask(runSync(true));
    runTask(std::move(first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestsTo("/api/orders/count").size() == 2; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sync->status() != SyncStatus::syncing; }, 5000));
    // Leaves time for an unwanted third run to show itself. A run for each call would bring four
    // count requests; the three calls must share one follow-up, which makes two.
    QTest::qWait(300);

    EXPECT_EQ(server.requestsTo("/api/orders/count").size(), 2);
}

TEST_F(SyncControllerTest, NothingIsRequestedWithoutAToken)
{
    // Clearing the storage takes the token with it. The bill queued next gives the drain something
    // to send, so an empty request list cannot come from an empty outbox.
    await(StorageService().clearStorage());
    enqueueBill();

    run(true);
    // Going from none to wifi is the change that normally starts waiting work, tried here along
    // with a forced run and onReady().
    monitor.setKinds({"none"});
    monitor.setKinds({"wifi"});
    sync->onReady();
    QTest::qWait(100);

    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SyncControllerTest, OfflineRunOnlySetsTheStatus)
{
    sync->applyConnectivity({"none"});
    run(true);

    EXPECT_EQ(sync->status(), SyncStatus::offline);
    EXPECT_FALSE(sync->isOnline());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SyncControllerTest, ConnectivityReports)
{
    struct Case {
        QStringList kinds;
        bool online;
    };
    // One kind other than none is enough to be online, even beside none, and an empty list counts
    // as offline. The rows share one controller, so each report is applied on top of the state the
    // row before it left.
    for (const Case &c :
         {Case{{"none"}, false}, Case{{"none", "wifi"}, true}, Case{{"ethernet"}, true}, Case{{}, false}}) {
        sync->applyConnectivity(c.kinds);
        EXPECT_EQ(sync->isOnline(), c.online) << c.kinds.join(',').toStdString();
        EXPECT_EQ(sync->status(), c.online ? SyncStatus::synced : SyncStatus::offline);
    }
}

TEST_F(SyncControllerTest, GoingOnlineStartsARunOnlyWhenWorkWaits)
{
    // With the day done and the outbox empty, coming back online has nothing to start, which the
    // first half checks.
    markTodayDone();
    sync->applyConnectivity({"none"});
    sync->applyConnectivity({"wifi"});
    QTest::qWait(100);
    EXPECT_TRUE(server.requests().isEmpty());

    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"s1"}})"));
    sync->applyConnectivity({"none"});
    const QString bill = enqueueBill();
    // The bill was queued without going through the controller, so its count is brought up to date
    // before it is checked.
    await(sync->refreshOutboxCount());
    EXPECT_EQ(sync->pendingOutboxCount(), 1);
    sync->applyConnectivity({"wifi"});

    ASSERT_TRUE(QTest::qWaitFor([&] { return statusOf(bill) == "synced"; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sync->pendingOutboxCount() == 0; }, 5000));
    EXPECT_EQ(server.requests().size(), 1); // the day's refresh was done already
}

TEST_F(SyncControllerTest, SettingTheStatusKeepsSyncingVisible)
{
    struct Case {
        SyncStatus from, set, expected;
    };
    // Partly synced is the one status here that cannot replace syncing, so a run in progress stays
    // visible; synced and offline do replace it, and from synced the partial status is taken as
    // usual.
    for (const Case &c : {Case{SyncStatus::syncing, SyncStatus::partiallySynced, SyncStatus::syncing},
                          Case{SyncStatus::syncing, SyncStatus::synced, SyncStatus::synced},
                          Case{SyncStatus::synced, SyncStatus::partiallySynced, SyncStatus::partiallySynced},
                          Case{SyncStatus::syncing, SyncStatus::offline, SyncStatus::offline}}) {
        sync->setStatus(c.from);
        sync->setStatus(c.set);
        EXPECT_EQ(sync->status(), c.expected)
            << syncStatusText(c.from).toStdString() << " then " << syncStatusText(c.set).toStdString();
    }
}

TEST_F(SyncControllerTest, OutboxOperationsKeepTheCountersRight)
{
    // Offline, the table change stays in the outbox and can be counted. The bill is then marked
    // failed by hand, so two records give one pending and one failed: a failed record does not
    // count as pending.
    sync->applyConnectivity({"none"});
    await(sync->enqueueHttp("table", "delete", "/api/table/t1"));
    const QString bill = enqueueBill();
    await(db.updateOutbox(bill, QStringLiteral("failed"), {}));
    await(sync->refreshOutboxCount());

    EXPECT_EQ(sync->pendingOutboxCount(), 1);
    EXPECT_EQ(sync->failedOutboxCount(), 1);
    EXPECT_EQ(sync->outboxStatusByClient().value(bill), "failed");

    // Voiding updates the failed count and the status map itself; no refreshOutboxCount() is
    // called before the checks.
    await(sync->voidOutboxOp(bill));
    EXPECT_EQ(sync->failedOutboxCount(), 0);
    EXPECT_FALSE(sync->outboxStatusByClient().contains(bill));
}

TEST_F(SyncControllerTest, StartUpLoadsTheQueueAndTheStoredSummary)
{
    await(db.addToSyncQueue(QStringLiteral("menu")));
    // The menu count is stored as 2.0 and has to load as the whole number 2.
    StorageService().setSyncSummary(
        Json{{"at", "2026-12-13T20:15:00.000"}, {"counts", {{"tables", 4}, {"menu", 2.0}}}});
    // Set before onInit() so the controller starts offline and no run can empty the queue or
    // replace the stored summary before they are checked.
    monitor.setKinds({"none"});

    sync->onInit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sync->pendingModules().isEmpty(); }, 2000));

    EXPECT_FALSE(sync->isOnline());
    EXPECT_EQ(sync->pendingModules(), QStringList{"menu"});
    EXPECT_EQ(sync->lastSyncAt(), QDateTime(QDate(2026, 12, 13), QTime(20, 15)));
    EXPECT_EQ(sync->moduleCounts(), (ModuleCounts{{"tables", 4}, {"menu", 2}}));
}

// Bills rung up while the connection comes and goes all reach the backend, each once.
TEST_F(SyncControllerTest, ConnectivityFlapsLoseAndDuplicateNoBill)
{
    markTodayDone();
    QList<ScriptedReply> replies;
    // Six replies for five bills: the third request gets the 503 and its bill has to be sent
    // again. Each answer takes 30 ms.
    for (int i = 0; i < 6; ++i) {
        ScriptedReply reply = i == 2 ? jsonReply(503, "{}") : jsonReply(201, R"({"order":{"_id":"s"}})");
        reply.delayMs = 30;
        replies << reply;
    }
    server.replySequence("POST", "/api/invoices/manual-order", replies);
    QStringList bills;
    for (int i = 0; i < 5; ++i) {
        bills << enqueueBill(std::to_string(i));
        sync->onOutboxChanged();
        // The connection goes none, wifi, none, wifi, none, and the line after the loop brings it
        // back for good. A step lasts 20 ms, less than an answer takes, so a change can fall in
        // the middle of a request.
        monitor.setKinds({i % 2 ? "wifi" : "none"});
        QTest::qWait(20);
    }
    monitor.setKinds({"wifi"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(bills.cbegin(), bills.cend(),
                               [&](auto &b) { return statusOf(b) == "synced"; });
        },
        10000));

    QMap<std::string, int> postsPerBill;
    // Grouped by idempotency key, the six requests must give five keys. A resend under a new key
    // would give six, and the backend would see another bill.
    for (const CapturedRequest &request : server.requestsTo("/api/invoices/manual-order"))
        ++postsPerBill[Json::parse(request.body.toStdString()).value("idempotencyKey", "")];
    EXPECT_EQ(postsPerBill.size(), 5);
    EXPECT_EQ(server.requestsTo("/api/invoices/manual-order").size(),
              6); // one bill was sent again after the 503
}

// The sync icon tells a full disk apart from other refusals of the local disk, whether the database or the
// drain's lock file met it.
TEST(LocalStoreFaults, AFullDiskIsToldApartFromOtherRefusals)
{
    // For SQLite the error code decides, 13 for a full disk and 8 for a read-only database; for
    // the lock file it is the flag passed to the constructor. An unrelated error gives none, and
    // so must an empty exception pointer, which may not be rethrown to look inside.
    const QList<std::pair<std::exception_ptr, LocalStoreFault>> cases{
        {std::make_exception_ptr(SqliteError("database or disk is full", 13)), LocalStoreFault::diskFull},
        {std::make_exception_ptr(SqliteError("attempt to write a readonly database", 8)),
         LocalStoreFault::notWritable},
        {std::make_exception_ptr(LockFileUnavailable(QStringLiteral("a.lock"), true)),
         LocalStoreFault::diskFull},
        {std::make_exception_ptr(LockFileUnavailable(QStringLiteral("a.lock"), false)),
         LocalStoreFault::notWritable},
        {std::make_exception_ptr(std::runtime_error("bad answer")), LocalStoreFault::none},
        {std::exception_ptr(), LocalStoreFault::none}};
    for (const auto &[error, fault] : cases)
        EXPECT_EQ(localStoreFaultOf(error), fault);
}

} // namespace
