// What the sync icon and its sheet show, and the retries of waiting writes while online, against a loopback
// backend that refuses, answers late or is down: the shown state follows the outbox and the last exchange,
// never a screen's own report; the icon and the sheet say the same, the sheet lists every part and names the
// failing one, and "Sync now" moves "Last synced".

#include "support/sync_fixture.h"

#include "core/utils/clock.h"
#include "gui/frame/sync_details_sheet.h"
#include "gui/frame/sync_icon_widget.h"
#include "localization/app_translations.h"
#include "platform/connectivity_monitor.h"
#include "platform/cross_process_lock.h"
#include "platform/get.h"
#include "platform/translator.h"
#include "session/session_state.h"
#include "shell/feature_wiring.h"
#include "support/wait_until.h"
#include "sync/sync_controller.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace
{

const QDateTime stateNow(QDate(2026, 12, 14), QTime(9, 30));

class SyncStateTest : public SyncFixture
{
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        AppClock::setNow([] { return stateNow; });
        server.setFallback(jsonReply(200, "{}"));
        Translator::instance().setTable(AppTranslations::keys()); // the icon's tooltip is translated
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    }

    void TearDown() override
    {
        AppClock::setNow({});
        Get::reset(); // the controller goes before the client it uses
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SyncFixture::TearDown();
    }

    // The controller the icon and the sheet find, on `on` (the loopback backend by default), once its
    // start-up run has ended. The day's refresh counts as done, so that run only drains the (empty) outbox:
    // every request and retry a test counts is one the test started.
    SyncController *makeSync(HttpClient *on = nullptr)
    {
        StorageService().setLastFullSyncDate(QStringLiteral("2026-12-14"));
        SyncController::Options options;
        options.client = on ? on : client.get();
        options.monitor = &monitor;
        options.wait = [](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; };
        options.retryDelay = [this](int attempt) {
            retries << attempt;
            return retryPause;
        };
        auto *sync = new SyncController(options);
        sync->setModules(appSyncModules(*sync));
        QSignalSpy statusChanges(sync, &SyncController::statusChanged);
        Get::put(sync, true);
        EXPECT_TRUE(waitUntil([&] {
            return statusChanges.size() >= 2 && sync->status() != SyncStatus::syncing;
        })) << "the start-up run did not end";
        return sync;
    }

    static QString shownText(QWidget *sheet, const char *name)
    {
        for (auto *label : sheet->findChildren<QLabel *>(QString::fromLatin1(name)))
            if (!label->isHidden() && label->parentWidget() && !label->parentWidget()->isHidden())
                return label->text();
        return {};
    }

    ManualConnectivityMonitor monitor;
    QList<int> retries;
    std::chrono::milliseconds retryPause{1};
};

TEST_F(SyncStateTest, PendingWritesAreRetriedOnTheirOwnWithGrowingPausesWhileOnline)
{
    server.replySequence(
        "POST", "/api/invoices/manual-order",
        {jsonReply(503, "{}"), jsonReply(502, "{}"), jsonReply(201, R"({"order":{"_id":"s1"}})")});
    SyncController *sync = makeSync();
    const QString bill = enqueueBill(); // the write wakes the one drain; nothing else asks again

    ASSERT_TRUE(waitUntil([&] { return statusOf(bill) == "synced"; }));
    EXPECT_EQ(server.requestsTo("/api/invoices/manual-order").size(), 3);
    EXPECT_EQ(retries, (QList<int>{0, 1})); // each pause longer than the one before
    ASSERT_TRUE(waitUntil([&] { return sync->pendingOutboxCount() == 0; }));
    QTest::qWait(50);
    EXPECT_EQ(server.requestsTo("/api/invoices/manual-order").size(), 3); // nothing left to retry
}

// Whoever writes to the outbox, the store's notice wakes the drain: nobody asks the controller.
TEST_F(SyncStateTest, AnEnqueuedWriteWakesTheDrainOnItsOwn)
{
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"s1"}})"));
    SyncController *sync = makeSync();
    const QString bill = enqueueBill();

    ASSERT_TRUE(waitUntil([&] { return statusOf(bill) == "synced"; }));
    EXPECT_EQ(server.requestsTo("/api/invoices/manual-order").size(), 1);
    ASSERT_TRUE(waitUntil([&] { return sync->pendingOutboxCount() == 0; }));
}

TEST_F(SyncStateTest, NothingIsRetriedWhileOffline)
{
    server.reply("POST", "/api/invoices/manual-order", jsonReply(503, "{}"));
    retryPause = std::chrono::milliseconds(300);
    makeSync();
    enqueueBill();                                              // the write wakes the drain
    ASSERT_TRUE(waitUntil([&] { return !retries.isEmpty(); })); // the first retry is planned
    monitor.setKinds({"none"});
    QTest::qWait(600);
    EXPECT_EQ(server.requests().size(), 1);
}

// A screen's failed read reports "offline" and a successful one "synced"; neither hides what the outbox and
// the last exchange with the backend say.
TEST_F(SyncStateTest, TheShownStateFollowsTheOutboxAndTheLastExchange)
{
    SyncController *sync = makeSync();
    SyncIconWidget icon;
    SyncDetailsSheet sheet(sync);
    const auto shows = [&](SyncStatus expected, const char *tooltip, const char *sheetText) {
        QApplication::processEvents();
        EXPECT_EQ(sync->shownStatus(), expected);
        EXPECT_EQ(icon.toolTip(), tooltip);
        EXPECT_EQ(shownText(&sheet, "syncStatusText"), sheetText);
    };

    sync->setStatus(SyncStatus::offline); // a screen's read was refused with 404: the backend is up
    shows(SyncStatus::synced, "Synced", "Synced");

    const QString waiting = enqueue(OutboxType::orderStatus, {{"orderId", "o1"}, {"status", "ready"}});
    await(sync->refreshOutboxCount());
    sync->setStatus(SyncStatus::synced); // a screen's read succeeded while records wait
    shows(SyncStatus::partiallySynced, "Partially synced", "Partially synced");
    EXPECT_EQ(icon.badgeText(), "1");

    monitor.setKinds({"none"});
    shows(SyncStatus::offline, "Offline", "Offline");
    EXPECT_EQ(shownText(&sheet, "syncReason"), "No network connection.");
    monitor.setKinds({"wifi"}); // back online with a record waiting: a run sends it

    ASSERT_TRUE(waitUntil(
        [&] { return statusOf(waiting) == "synced" && sync->shownStatus() == SyncStatus::synced; }));
    shows(SyncStatus::synced, "Synced", "Synced");
}

TEST_F(SyncStateTest, ABackendThatCannotBeReachedShowsOfflineUntilItAnswersAgain)
{
    auto down = makeClient(QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::closedPort()));
    SyncController *sync = makeSync(down.get());
    SyncIconWidget icon;
    SyncDetailsSheet sheet(sync);
    enqueue(OutboxType::orderStatus, {{"orderId", "o1"}, {"status", "ready"}});

    await(sync->drainOutbox());
    QApplication::processEvents();
    EXPECT_EQ(sync->shownStatus(), SyncStatus::offline);
    EXPECT_EQ(icon.toolTip(), "Offline");
    EXPECT_EQ(shownText(&sheet, "syncReason"), "The server could not be reached.");
    EXPECT_TRUE(sync->isOnline()); // the network is there; the backend is not
}

TEST_F(SyncStateTest, TheSheetListsEveryPartNamesTheFailingOneAndSyncNowMovesLastSynced)
{
    server.reply("GET", "/api/user/feedback/restaurant", jsonReply(404, R"({"message":"Not found"})"));
    server.reply("GET", "/api/table/", jsonReply(200, R"({"data":[{"_id":"t1"},{"_id":"t2"}]})"));
    SyncController *sync = makeSync();
    sync->setModuleCount(QStringLiteral("menu"), 7); // the menu was downloaded at sign-in, nothing else yet
    SyncDetailsSheet sheet(sync);
    QApplication::processEvents();

    QStringList parts;
    for (auto *row : sheet.findChildren<QWidget *>(QRegularExpression("^syncModule_")))
        if (!row->isHidden() && !row->parentWidget()->isHidden())
            parts << row->objectName();
    EXPECT_EQ(parts, (QStringList{"syncModule_menu", "syncModule_orders", "syncModule_tables",
                                  "syncModule_categories"}));
    EXPECT_EQ(shownText(&sheet, "syncLastSynced"), "Last synced: Never");

    QTest::mouseClick(sheet.findChild<QPushButton *>("syncNowButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sync->shownStatus() != SyncStatus::syncing && sync->lastSyncAt(); }));
    QApplication::processEvents();

    EXPECT_EQ(shownText(&sheet, "syncLastSynced"), "Last synced: " + SyncDetailsSheet::fmt(stateNow));
    EXPECT_EQ(shownText(&sheet, "syncStatusText"), "Partially synced");
    EXPECT_EQ(shownText(&sheet, "syncReason"), "Not synced: Feedback");
}

// "Sync now" pressed while a run is under way still gets its full refresh once that run ends.
TEST_F(SyncStateTest, SyncNowDuringARunStillRefreshesEveryPart)
{
    StorageService().setLastFullSyncDate(QStringLiteral("2026-12-14"));
    SyncController *sync = makeSync();
    server.reply("POST", "/api/invoices/manual-order",
                 ScriptedReply{201, R"({"order":{"_id":"s1"}})", {}, 200, false});
    enqueueBill();
    auto running = sync->syncAllData(); // drains only: the day's refresh was done
    QTest::qWait(20);
    auto pressed = sync->forceSyncAll();
    await(std::move(running));
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/api/table/").isEmpty() && sync->lastSyncAt(); }));
    (void)pressed;
}

// A pause before the next retry ends as soon as any request succeeds: the backend is up again.
TEST_F(SyncStateTest, ASucceededRequestSendsWaitingWritesAtOnce)
{
    server.replySequence("POST", "/api/invoices/manual-order",
                         {jsonReply(503, "{}"), jsonReply(201, R"({"order":{"_id":"s1"}})")});
    retryPause = std::chrono::hours(1);
    makeSync();
    const QString bill = enqueueBill();
    ASSERT_TRUE(waitUntil([&] { return !retries.isEmpty(); })); // refused, its retry an hour away

    await(client->send("GET", QStringLiteral("/api/table/"))); // a screen's read succeeds

    ASSERT_TRUE(waitUntil([&] { return statusOf(bill) == "synced"; }));
    EXPECT_EQ(server.requestsTo("/api/invoices/manual-order").size(), 2);
}

// The bills of a restaurant wait, uncounted, while another one is signed in, and go out when it signs in
// again; that sign-in also refreshes what the sync sheet counts.
TEST_F(SyncStateTest, ASignInSendsItsRestaurantsWaitingBillsAndRefreshesTheData)
{
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"s1"}})"));
    retryPause = std::chrono::hours(1);
    QObject wiring;
    wireFeatures(&wiring);
    const Json restaurantOne{{"user", {{"_id", "u1"}, {"restaurantId", "r1"}}}};
    await(db.saveUserProfile(restaurantOne));
    const QString bill = enqueueBill();
    await(db.saveUserProfile(Json{{"user", {{"_id", "u2"}, {"restaurantId", "r2"}}}}));
    SyncController *sync = makeSync();
    SyncIconWidget icon;
    await(sync->refreshOutboxCount());
    EXPECT_EQ(sync->pendingOutboxCount(), 0) << "another restaurant's bill is not this one's";
    EXPECT_EQ(icon.badgeText(), "");
    EXPECT_TRUE(server.requestsTo("/api/invoices/manual-order").isEmpty());

    StorageService().setLastFullSyncDate(QString()); // a sign-out forgets the day's refresh
    await(db.saveUserProfile(restaurantOne));
    SessionState::instance().announceAccountLoaded();

    ASSERT_TRUE(waitUntil([&] { return statusOf(bill) == "synced"; }));
    ASSERT_TRUE(waitUntil([&] { return sync->lastSyncAt().has_value(); })) << "the sheet has a last sync";
    EXPECT_FALSE(server.requestsTo("/api/table/").isEmpty());
}

// Without its lock file (a full disk, an unusable folder) the drain still sends what waits, and the icon and
// the sheet name the local fault, not the server.
TEST_F(SyncStateTest, WithoutItsLockFileTheDrainStillSendsAndSaysWhatIsWrong)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A name the database's own files fit (up to "-journal") but the lock file's name does not.
    const QString name = QString(243, u'd') + QStringLiteral(".db");
    Get::remove<LocalDatabaseService>(true);
    auto &store = *Get::put(new LocalDatabaseService(QDir(folder.path()).filePath(name)), true);
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"s1"}})"));
    SyncController *sync = makeSync();
    SyncIconWidget icon;
    SyncDetailsSheet sheet(sync);
    const OutboxId bill = IdGen::next();
    await(store.enqueueOutbox(makeOutboxRecord(bill, QLatin1String(OutboxType::manualBilling),
                                               QStringLiteral("order"),
                                               Json{{"idempotencyKey", bill.id.toStdString()}})));

    ASSERT_TRUE(waitUntil([&] {
        return await(store.getOutboxRecord(bill.id)).value_or(Json()).value("status", "") == "synced";
    }));
    ASSERT_TRUE(waitUntil([&] { return sync->localStoreFault() == LocalStoreFault::notWritable; }));
    QApplication::processEvents();
    EXPECT_EQ(sync->shownStatus(), SyncStatus::partiallySynced);
    EXPECT_EQ(shownText(&sheet, "syncReason"), "");
    EXPECT_EQ(shownText(&sheet, "syncLocalStoreFault"),
              SyncDetailsSheet::localStoreFaultText(LocalStoreFault::notWritable));
    EXPECT_EQ(icon.toolTip(), SyncDetailsSheet::localStoreFaultText(LocalStoreFault::notWritable));
}

// Another copy of the program on the same database is sending: this copy's bills wait for it, the sheet says
// so, and they go once it has finished.
TEST_F(SyncStateTest, SendingWaitsForAnotherCopyAndTheSheetSaysSo)
{
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"s1"}})"));
    SyncController *sync = makeSync();
    SyncDetailsSheet sheet(sync);
    CrossProcessLock otherCopy(LocalDatabaseService::instance().filePath() + ".drain.lock");
    ASSERT_TRUE(otherCopy.tryLock());
    const QString bill = enqueueBill();

    ASSERT_TRUE(waitUntil([&] { return sync->waitsForAnotherCopy(); }));
    QApplication::processEvents();
    EXPECT_TRUE(shownText(&sheet, "syncWaitsForAnotherCopy").startsWith("Sending waits for another copy"));
    EXPECT_EQ(statusOf(bill), "pending");
    EXPECT_TRUE(server.requestsTo("/api/invoices/manual-order").isEmpty());

    otherCopy.unlock();
    ASSERT_TRUE(waitUntil([&] { return statusOf(bill) == "synced"; }));
    EXPECT_FALSE(sync->waitsForAnotherCopy());
    QApplication::processEvents();
    EXPECT_EQ(shownText(&sheet, "syncWaitsForAnotherCopy"), "");
}

} // namespace
