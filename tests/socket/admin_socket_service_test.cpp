// The staff live connection on the fake backend's Socket.IO server: connection with the token, the
// new-order queue and its dialogs, duplicate handling, the chime, and the reloads it asks for.

#include "app_services/sound_service.h"
#include "core/utils/clock.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "recording_audio_player.h"
#include "scripted_new_order_dialog.h"
#include "services/socket/admin_socket_service.h"
#include "services/socket/socket_io_client.h"
#include "services/storage_service/storage_service.h"
#include "support/fake_backend.h"
#include "support/wait_until.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// The ids differ between orders while the order number "ORD-1" stays the same, so the tests tell
// orders apart by id. The total matches the single item, 2 x 120 = 240. There is no restaurantId
// here; the tests about ownership add it themselves.
Json newOrder(const QString &id, const QString &table = "T4")
{
    return Json{
        {"orderId", id.toStdString()},
        {"orderNumber", "ORD-1"},
        {"tableNumber", table.toStdString()},
        {"message", "New order"},
        {"user", {{"name", "Asha Rao"}, {"mobile", "9876543210"}}},
        {"items", Json::array({{{"menuName", "Masala Dosa"}, {"quantity", 2}, {"priceAtOrderTime", 120}}})},
        {"totalAmount", 240}};
}

// Runs the real service against a local backend, with a recording audio player and a scripted
// dialog in place of sound and screen. A test sends events through the backend and reads the
// outcome from the player, the dialog, the service's state and the captured log.
class AdminSocketServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before the rest of the setup, so the log also holds the lines written while
        // connecting, which the token test searches.
        DevLog::setSink([this](const QString &line) { log << line; });
        ASSERT_TRUE(backend.start());
        // The backend has to be started before its address is asked for, and the variable has to
        // be set before a test creates the service that connects to it.
        qputenv("TUNZO_API_BASE_URL", backend.baseUrl().toUtf8());
        StorageService storage;
        // Clearing comes before storing the token because it removes the stored token as well,
        // which the test without a token relies on.
        storage.clearStorage();
        token = backend.issueToken();
        storage.setAccessToken(token);
        // The sound service takes ownership through the unique_ptr below. The fixture keeps the
        // bare pointer just to look at it, so it must not delete it.
        player = new RecordingAudioPlayer;
        Get::put(new SoundService(std::unique_ptr<AudioPlayer>(player)), true);
    }

    void TearDown() override
    {
        // The clock and the log sink can hold lambdas that refer to a test's local variable or to
        // this fixture. Both are reset here so that later code does not call into objects that are
        // gone.
        AppClock::setNow({});
        DevLog::setSink(nullptr);
        qunsetenv("TUNZO_API_BASE_URL");
    }

    // Registers the service (which connects) with the scripted dialog and waits for the connection.
    AdminSocketService *connectedService()
    {
        auto *service = new AdminSocketService;
        // The dialog is set before the service is registered, because registering connects and an
        // order could come in from then on.
        service->setNewOrderDialog([this](const SocketOrderModel &order) { return dialog.show(order); });
        Get::put(service, true);
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a pointer. On a timeout the test goes on with an unconnected
        // service.
        EXPECT_TRUE(waitUntil([&] { return service->isSocketConnected(); })) << "not connected";
        return service;
    }

    // "staff" is the room the service's connection belongs to on the backend. A failed ASSERT here
    // leaves just this helper, so the calling test continues and fails at its next wait.
    void sendNewOrder(const Json &data) { ASSERT_TRUE(backend.emitEvent("newOrder", data, "staff")); }

    // Matches part of a line anywhere in the log gathered so far. A line from an earlier step
    // satisfies it too, so a test that repeats a step must clear the log first.
    bool logHas(const QString &text) const
    {
        return std::any_of(log.begin(), log.end(), [&](const QString &line) { return line.contains(text); });
    }

    FakeBackend backend;
    QString token;
    // Owned by the registered sound service, not by the fixture.
    RecordingAudioPlayer *player = nullptr;
    ScriptedNewOrderDialog dialog;
    QStringList log;
};

TEST_F(AdminSocketServiceTest, WithoutAStoredTokenNoConnectionIsMade)
{
    // SetUp has stored a token, so it is removed again before the service is created. The service
    // is a plain local here and is initialized by hand instead of through registration.
    StorageService().clearStorage();
    AdminSocketService service;
    service.initialize();

    EXPECT_EQ(service.socket(), nullptr);
    EXPECT_FALSE(service.isSocketInitialized());
    EXPECT_TRUE(logHas("⚠️ Skipping socket init: Access token is missing"));
    // The absence of a connection cannot be waited for, so the test allows 300 ms in which a wrong
    // one would show up at the backend.
    QTest::qWait(300);
    EXPECT_TRUE(backend.clients().empty());
}

TEST_F(AdminSocketServiceTest, ConnectsWithTheTokenAsQueryParameterThatNoLogLineShows)
{
    auto *service = connectedService();

    const Json clients = backend.clients();
    ASSERT_EQ(clients.size(), 1u);
    // The query is compared as a whole, so a further parameter reported by the backend would fail
    // the test as well.
    EXPECT_EQ(clients[0]["query"], (Json{{"token", token.toStdString()}}));
    EXPECT_EQ(clients[0]["rooms"], Json::array({"staff"}));
    EXPECT_TRUE(logHas("socket url: " + backend.baseUrl()));
    EXPECT_TRUE(logHas("✅ Socket initialization complete"));

    service->initialize(); // already connected: the same connection stays
    EXPECT_TRUE(logHas("⏭️ Socket already connected, skipping init..."));
    QTest::qWait(300);
    EXPECT_EQ(backend.clients().size(), 1u);

    // Covers the lines from setup, the first connection and the repeated initialize, including the
    // one that prints the socket address.
    for (const QString &line : log)
        EXPECT_FALSE(line.contains(token)) << "token in: " << line.toStdString();
}

TEST_F(AdminSocketServiceTest, NewOrdersChimeOnArrivalAndOpenOneDialogAtATimeInOrder)
{
    auto *service = connectedService();
    QSignalSpy closed(service, &AdminSocketService::newOrderDialogClosed);

    // o1 goes straight to the dialog while o2 and o3 wait, so three orders leave a queue of two.
    // The order on screen is not counted in the queue.
    for (const QString id : {"o1", "o2", "o3"})
        sendNewOrder(newOrder(id));
    ASSERT_TRUE(waitUntil([&] { return player->plays() == 3; })) << "one chime per order, on arrival";
    ASSERT_TRUE(waitUntil([&] { return service->newOrderQueue().size() == 2; }));
    EXPECT_EQ(dialog.shownIds(), QStringList{"o1"});
    EXPECT_TRUE(service->isShowingOrderDialog());

    for (int open = 1; open <= 3; ++open) {
        ASSERT_TRUE(waitUntil([&] { return dialog.shown.size() == open && dialog.isOpen; }));
        // Gives a wrongly opened second dialog time to appear before the count is compared;
        // without the pause the check would pass too early.
        QTest::qWait(50);
        EXPECT_EQ(dialog.shown.size(), open) << "a second dialog opened while one was open";
        dialog.close();
        // The signal is awaited before the next round, so the number of closed dialogs keeps step
        // with the loop: 1, 2, 3.
        ASSERT_TRUE(waitUntil([&] { return closed.count() == open; }))
            << "the board is asked for new orders after each dialog";
    }
    EXPECT_EQ(dialog.shownIds(), (QStringList{"o1", "o2", "o3"}));
    // The signal carries the order whose dialog was closed, so the third emission holds o3.
    EXPECT_EQ(closed.at(2).first().value<SocketOrderModel>().orderId, "o3");
    EXPECT_FALSE(service->isShowingOrderDialog());
    ASSERT_TRUE(waitUntil([&] { return logHas("✅ All orders processed. Queue is empty."); }));
    // Still three after the dialogs of o2 and o3 have opened: the chime belongs to the arrival,
    // and opening a waiting order's dialog does not repeat it.
    EXPECT_EQ(player->plays(), 3);
}

TEST_F(AdminSocketServiceTest, AnOrderQueuedOnScreenOrJustShownIsNotAnnouncedAgain)
{
    QDateTime now = QDateTime::currentDateTime();
    // The lambda holds a reference to the local variable, so assigning a new value to it moves the
    // service's clock without a real wait.
    AppClock::setNow([&] { return now; });
    auto *service = connectedService();

    sendNewOrder(newOrder("o1"));
    sendNewOrder(newOrder("o2"));
    ASSERT_TRUE(waitUntil([&] { return service->newOrderQueue().size() == 1 && dialog.isOpen; }));
    sendNewOrder(newOrder("o1")); // on screen
    sendNewOrder(newOrder("o2")); // queued
    // The first of the two skipped orders already ends this wait. The pause after it leaves time
    // for the second one to arrive before the queue and the chimes are counted.
    ASSERT_TRUE(waitUntil([&] { return logHas("(already queued or on screen)"); }));
    QTest::qWait(200);
    EXPECT_EQ(service->newOrderQueue().size(), 1);
    EXPECT_EQ(player->plays(), 2);

    dialog.close(); // o1 closes now
    ASSERT_TRUE(waitUntil([&] { return dialog.shown.size() == 2 && dialog.isOpen; }));
    dialog.close(); // o2 closes now
    ASSERT_TRUE(waitUntil([&] { return logHas("✅ All orders processed. Queue is empty."); }));

    struct Step {
        int secondsAfterClose;
        const char *id;
        bool announced;
    };
    // o1 and o2 closed at t0. Entries expire only when a new order of another key arrives more than five
    // whole seconds after the close.
    const Step steps[] = {
        {2, "o1", false},  // moments after its dialog
        {60, "o1", false}, // a minute later, no other order in between
        {61, "o3", true},  // expires o1 and o2
        {62, "o1", true},
    };
    const QDateTime t0 = now;
    // The steps build on one another. At +60 s o1 is still remembered although five seconds are
    // long over, since no other order came. At +61 s o3 clears o1 and o2, and so o1 is announced
    // again at +62 s. Reordering the rows changes the expected results.
    for (const auto &step : steps) {
        SCOPED_TRACE(std::string(step.id) + " at +" + std::to_string(step.secondsAfterClose) + " s");
        now = t0.addSecs(step.secondsAfterClose);
        const int playsBefore = player->plays();
        const auto shownBefore = dialog.shown.size();
        // Without this the waits below would be met at once by lines of an earlier step, such as
        // the one about the empty queue.
        log.clear();
        sendNewOrder(newOrder(step.id));
        // Waits for either outcome, so a wrong decision by the service fails at the precise checks
        // below instead of running into a timeout here.
        ASSERT_TRUE(waitUntil(
            [&] { return logHas("Skipping duplicate order dialog") || logHas("Order added to queue"); }));
        if (step.announced) {
            ASSERT_TRUE(waitUntil([&] { return dialog.shown.size() == shownBefore + 1 && dialog.isOpen; }));
            EXPECT_EQ(player->plays(), playsBefore + 1);
            dialog.close();
            ASSERT_TRUE(waitUntil([&] { return logHas("✅ All orders processed. Queue is empty."); }));
        } else {
            EXPECT_TRUE(logHas("(recently processed)"));
            QTest::qWait(150);
            EXPECT_EQ(dialog.shown.size(), shownBefore);
            EXPECT_EQ(player->plays(), playsBefore);
        }
    }
    // Closing the dialog of the last step put o1 back among the remembered ids after it had
    // expired.
    EXPECT_TRUE(service->processedOrderIds().contains("o1"));
}

// Only the signed-in restaurant's new orders are announced; an order that does not name its restaurant is.
TEST_F(AdminSocketServiceTest, ANewOrderOfAnotherRestaurantIsNotAnnounced)
{
    auto *service = connectedService();
    // The restaurant is given as a function, not as a fixed value. It is set before the first
    // order is sent, so that order is already filtered.
    service->setOwnRestaurant([] { return QStringLiteral("r1"); });
    Json other = newOrder("o-other");
    other["restaurantId"] = "r2";
    // The restaurant may arrive as a bare id or as an object with an "_id" field. Both forms have
    // to be recognised, or an order in the other form would be announced wrongly.
    Json otherAsObject = newOrder("o-other-2");
    otherAsObject["restaurantId"] = {{"_id", "r2"}, {"name", "Another Bistro"}};
    // The restaurant's own order is sent last. Events on one connection arrive in order, so once
    // its dialog is open the two foreign orders have already been dealt with.
    Json own = newOrder("o-own");
    own["restaurantId"] = "r1";
    for (const Json &data : {other, otherAsObject, own})
        sendNewOrder(data);

    ASSERT_TRUE(waitUntil([&] { return dialog.isOpen; }));
    QTest::qWait(100);
    EXPECT_EQ(dialog.shownIds(), QStringList{"o-own"});
    EXPECT_EQ(log.filter("⏭️ Skipping new order of another restaurant").size(), 2);
    EXPECT_EQ(player->plays(), 1) << "another restaurant's order chimed";
    EXPECT_TRUE(service->newOrderQueue().isEmpty());

    dialog.close();
    // This order has no restaurantId at all and must still open a dialog, which makes it the
    // second one shown.
    sendNewOrder(newOrder("o-unnamed"));
    EXPECT_TRUE(waitUntil([&] { return dialog.shown.size() == 2 && dialog.isOpen; }));
}

// A rush of new orders does not queue a dialog per order: the orders waiting when the next dialog is due
// are shown as one summary of how many arrived, which counts those arriving while it is open.
TEST_F(AdminSocketServiceTest, ARushOfNewOrdersOpensOneSummaryThatCountsThem)
{
    auto *service = connectedService();
    // The summary receives a bindable count instead of a number, so the open dialog can follow the
    // total as more orders arrive.
    service->setNewOrdersSummary([this](QBindable<int> count) { return dialog.showSummary(count); });
    QSignalSpy closed(service, &AdminSocketService::newOrderDialogClosed);
    Json rush = Json::array();
    // The ids run from r0 to r1999. r0 takes the dialog, which leaves 1999 orders waiting.
    for (int i = 0; i < 2000; ++i)
        rush.push_back(newOrder(QStringLiteral("r%1").arg(i)));
    ASSERT_TRUE(backend.emitEvents("newOrder", rush, "staff"));

    ASSERT_TRUE(waitUntil([&] { return service->newOrderQueue().size() == 1999; }))
        << service->newOrderQueue().size();
    EXPECT_EQ(dialog.shownIds(), QStringList{"r0"}); // the first came alone and has its own dialog
    dialog.close();
    ASSERT_TRUE(waitUntil([&] { return dialog.summaries.size() == 1 && dialog.isOpen; }));
    EXPECT_EQ(dialog.summaries.first(), 1999);
    // Opening the summary takes over the whole queue; from here on the orders are represented by
    // the count.
    EXPECT_TRUE(service->newOrderQueue().isEmpty());

    ASSERT_TRUE(
        backend.emitEvents("newOrder", Json::array({newOrder("late-1"), newOrder("late-2")}), "staff"));
    // 1999 orders plus the two late ones make 2001. They raise the count of the open summary and
    // do not enter the queue.
    ASSERT_TRUE(waitUntil([&] { return dialog.summaryCount.value() == 2001; }));
    EXPECT_TRUE(service->newOrderQueue().isEmpty());
    backend.emitEvents("newOrder", Json::array({newOrder("r5")}), "staff"); // already in the summary
    // A repeated order produces no change to wait for, so a wrong increase gets 100 ms to show.
    QTest::qWait(100);
    EXPECT_EQ(dialog.summaryCount.value(), 2001);

    dialog.close();
    ASSERT_TRUE(waitUntil([&] { return logHas("✅ All orders processed. Queue is empty."); }));
    QTest::qWait(150);
    EXPECT_EQ(dialog.shown.size(), 1);
    EXPECT_EQ(dialog.summaries.size(), 1);
    // One emission for the dialog of r0 and one for the summary, however many orders the summary
    // stood for.
    ASSERT_EQ(closed.count(), 2); // the board fetches what came in after each
    // For a summary the signal carries the last order that was counted into it.
    EXPECT_EQ(closed.last().first().value<SocketOrderModel>().orderId, "late-2");
    // Closing the summary sets the count back to zero and remembers the ids it covered, so those
    // orders are recognised as duplicates afterwards.
    EXPECT_EQ(service->summaryCount(), 0);
    EXPECT_TRUE(service->processedOrderIds().contains("r1999"));
    EXPECT_TRUE(service->processedOrderIds().contains("late-1"));
    EXPECT_EQ(player->plays(), 2) << "one chime for the first order's dialog, one for the summary";
}

TEST_F(AdminSocketServiceTest, OrdersWithoutIdAreNeverTreatedAsDuplicates)
{
    auto *service = connectedService();
    Json keyless = newOrder("x");
    // Without an id there is nothing to compare, so identical payloads have to count as separate
    // orders; dropping one could lose a real order.
    keyless.erase("orderId");

    sendNewOrder(keyless);
    sendNewOrder(keyless);
    ASSERT_TRUE(waitUntil([&] { return dialog.isOpen && service->newOrderQueue().size() == 1; }));
    dialog.close();
    ASSERT_TRUE(waitUntil([&] { return dialog.shown.size() == 2 && dialog.isOpen; }));
    dialog.close();
    // Sent right after two identical orders were closed. If a missing id were remembered like an
    // ordinary one, this order would be skipped as recently processed.
    sendNewOrder(keyless);
    ASSERT_TRUE(waitUntil([&] { return dialog.shown.size() == 3; }));
    EXPECT_TRUE(service->processedOrderIds().isEmpty());
}

TEST_F(AdminSocketServiceTest, UnreadableNewOrdersAreLoggedAndDropped)
{
    auto *service = connectedService();
    // The first payload is not a map at all. The second is a map with an id, but its single item
    // has neither a name nor a price.
    const Json unreadable[] = {"a text instead of a map",
                               Json{{"orderId", "o9"}, {"items", Json::array({{{"quantity", 2.0}}})}}};
    for (const auto &data : unreadable)
        sendNewOrder(data);
    // Two log lines are required, which shows that the failure of the first payload does not stop
    // the service from handling the second.
    ASSERT_TRUE(waitUntil([&] { return log.filter("❌ Error handling newOrder event: ").size() == 2; }))
        << log.join('\n').toStdString();
    QTest::qWait(200);
    EXPECT_TRUE(service->newOrderQueue().isEmpty());
    EXPECT_TRUE(dialog.shown.isEmpty());
    EXPECT_EQ(player->plays(), 0);
}

TEST_F(AdminSocketServiceTest, WithTheSoundSwitchOffTheDialogStillOpensSilently)
{
    // Stored before the service connects, so the setting already applies when the order arrives.
    StorageService().setTtsSoundEnabled(false);
    connectedService();
    sendNewOrder(newOrder("o1"));
    ASSERT_TRUE(waitUntil([&] { return dialog.isOpen; }));
    EXPECT_EQ(player->plays(), 0);
    EXPECT_TRUE(logHas("🔇 Sound announcement skipped - sound disabled in settings"));
}

TEST_F(AdminSocketServiceTest, ChimesArrivingWhileOneIsStartingAreDropped)
{
    // Holds back the start of playback, so the first chime is still starting when the next orders
    // come in.
    player->holdStarts = true;
    auto *service = connectedService();
    for (const QString id : {"o1", "o2", "o3"})
        sendNewOrder(newOrder(id));
    ASSERT_TRUE(waitUntil([&] { return service->newOrderQueue().size() == 2; }));
    // Three orders arrive but one chime is requested; the other two each leave a log line. Their
    // dialogs are unaffected, as the queue of two shows.
    EXPECT_EQ(player->plays(), 1);
    EXPECT_EQ(log.filter("🔔 Sound already playing — skipping overlap").size(), 2);

    // The held chime has to finish starting before o4 is sent, or o4 would be dropped as an
    // overlap too. The count then goes from 1 to 2, so the dropped chimes are not made up for.
    player->startHeldPlays();
    player->holdStarts = false;
    sendNewOrder(newOrder("o4"));
    ASSERT_TRUE(waitUntil([&] { return player->plays() == 2; }));
}

TEST_F(AdminSocketServiceTest, OtherEventsAskTheirControllersToReload)
{
    auto *service = connectedService();
    QSignalSpy status(service, &AdminSocketService::orderStatusUpdated);
    QSignalSpy inventory(service, &AdminSocketService::inventoryUpdated);
    QSignalSpy settings(service, &AdminSocketService::settingsUpdated);

    const Json change{{"orderId", "o1"}, {"status", "ready"}};
    backend.emitEvent("orderStatusUpdated", change, "staff");
    backend.emitEvent("inventoryUpdated", {{"itemId", "i1"}}, "staff");
    // This event has no data, and the signal has to be emitted all the same.
    backend.emitEvent("settingsUpdated", nullptr, "staff");
    // Sent last, so its log line shows that the events before it have been handled and the counts
    // below can be read. An unknown event is logged and opens no dialog.
    backend.emitEvent("somethingElse", {{"a", 1}}, "staff");
    ASSERT_TRUE(waitUntil([&] { return settings.count() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return logHas("somethingElse"); }));
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(status.first().first().value<Json>(), change);
    EXPECT_EQ(inventory.count(), 1);
    EXPECT_TRUE(logHas("📦 Order status updated: "));
    EXPECT_TRUE(dialog.shown.isEmpty());
}

// A burst of changes asks for a few reloads while it lasts and one after its last event, which carries that
// event's data; "inventoryUpdated" keeps its own pacing in the inventory service.
TEST_F(AdminSocketServiceTest, BurstsOfChangesAskForAFewReloadsTheLastAfterTheLastEvent)
{
    auto *service = connectedService();
    // The running number makes each payload distinct, so the test can tell which event's data a
    // reload carries.
    const auto seq = [](int i) { return Json{{"orderId", "o1"}, {"seq", i}}; };
    struct Case {
        const char *event;
        int events;
        int pauseMs; // between two events; 0: one burst
    };
    const Case cases[] = {
        {"orderStatusUpdated", 1000, 0},
        {"settingsUpdated", 500, 0},
        {"orderStatusUpdated", 25, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.pauseMs > 0 ? " trickling" : " burst"));
        const bool status = QLatin1String(c.event) == QLatin1String("orderStatusUpdated");
        // Choosing between the two signals with one expression needs both to have the same
        // signature, since the two branches must yield one pointer type.
        QSignalSpy reloads(service, status ? &AdminSocketService::orderStatusUpdated
                                           : &AdminSocketService::settingsUpdated);
        QElapsedTimer clock;
        QList<qint64> arrivals;
        // Listens on the client itself, ahead of the service's pacing, so the real arrival times
        // are known and the allowed number of reloads can be worked out from them.
        const auto heard = QObject::connect(service->socket(), &SocketIoClient::eventReceived, service,
                                            [&](const QString &name) {
                                                if (name == QLatin1String(c.event))
                                                    arrivals << clock.elapsed();
                                            });
        clock.start();
        if (c.pauseMs == 0) {
            Json burst = Json::array();
            for (int i = 0; i < c.events; ++i)
                burst.push_back(seq(i));
            ASSERT_TRUE(backend.emitEvents(c.event, burst, "staff"));
        } else {
            for (int i = 0; i < c.events; ++i) {
                ASSERT_TRUE(backend.emitEvent(c.event, seq(i), "staff"));
                QTest::qWait(c.pauseMs);
            }
        }
        // Waiting for the arrivals alone would be too early, because the closing reload follows
        // the last event. The wait therefore also needs the latest reload to carry the last
        // running number.
        ASSERT_TRUE(waitUntil([&] {
            return arrivals.size() == c.events && !reloads.isEmpty() &&
                   reloads.last().first().value<Json>() == seq(c.events - 1);
        })) << reloads.size()
            << " reloads";
        // Leaves time for a surplus reload after the closing one, which the count below would then
        // include.
        QTest::qWait(600);
        // The lambda refers to variables of this loop round, so it must be disconnected before
        // they go out of scope.
        QObject::disconnect(heard);

        const qint64 lasted = arrivals.last() - arrivals.first();
        // The division is a whole-number one. 25 events with 100 ms between them last about 2400
        // ms, which allows 2400 / 1000 + 2 = 4 reloads; a burst that lasts under a second allows
        // 2.
        EXPECT_LE(reloads.size(), lasted / 1000 + 2) << "over " << lasted << " ms";
        // The lower limit holds just for changes that go on long enough. The trickling case, at
        // about 2400 ms, must show a reload before the closing one, while a short burst may get by
        // with one.
        if (lasted >= 1500) {
            EXPECT_GE(reloads.size(), 2) << "no reload while the changes went on";
        }
        EXPECT_EQ(reloads.last().first().value<Json>(), seq(c.events - 1));
    }
}

TEST_F(AdminSocketServiceTest, GuestNamesAndMobileNumbersAreMaskedInTheLog)
{
    connectedService();
    sendNewOrder(newOrder("o1"));
    ASSERT_TRUE(waitUntil([&] { return dialog.isOpen; }));
    // Makes sure the payload was logged at all; otherwise the loop below would pass simply because
    // there was nothing to find.
    ASSERT_TRUE(logHas("\"orderId\":\"o1\""));
    for (const QString &line : log) {
        EXPECT_FALSE(line.contains("9876543210")) << line.toStdString();
        EXPECT_FALSE(line.contains("Asha")) << line.toStdString();
    }
    // The last four digits stay visible, so 9876543210 appears as six asterisks and 3210.
    EXPECT_TRUE(logHas("******3210"));
    EXPECT_TRUE(logHas("Masala Dosa")) << "dish names stay readable";
}

TEST_F(AdminSocketServiceTest, ReconnectsAfterAServerRestartAndDisconnectResetsForTheNextToken)
{
    auto *service = connectedService();
    QSignalSpy connectedChanges(service, &AdminSocketService::isSocketConnectedChanged);

    ASSERT_TRUE(backend.restart());
    // The loss has to be seen first. Otherwise the next wait could be met by the old connection
    // before the service has noticed the restart.
    ASSERT_TRUE(waitUntil([&] { return !service->isSocketConnected(); }));
    ASSERT_TRUE(waitUntil([&] { return service->isSocketConnected(); }, 10000)) << "no reconnection";
    // An order that gets through shows more than an open connection: the new connection is in the
    // "staff" room again.
    sendNewOrder(newOrder("after-restart"));
    ASSERT_TRUE(waitUntil([&] { return dialog.isOpen; }));
    dialog.close();

    // Unlike a lost connection, this one is given up on purpose. The reset lets the later
    // initialize connect anew with the token stored by then.
    service->disconnect();
    EXPECT_FALSE(service->isSocketInitialized());
    EXPECT_TRUE(logHas("🔌 Socket disconnected and reset for fresh initialization"));
    // Waits for the backend's side as well, so that the first client in the list further down is
    // the new connection and not the old one.
    ASSERT_TRUE(waitUntil([&] { return !service->isSocketConnected() && backend.clients().empty(); }));

    const QString nextToken = backend.issueToken();
    StorageService().setAccessToken(nextToken);
    service->initialize();
    ASSERT_TRUE(waitUntil([&] { return service->isSocketConnected(); }));
    const Json clients = backend.clients();
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients[0]["query"]["token"], nextToken.toStdString());
    // The spy starts after the first connection, so it sees at least four changes: lost and back
    // through the restart, then closed and open again through disconnect and initialize.
    EXPECT_GE(connectedChanges.count(), 4);
}

TEST_F(AdminSocketServiceTest, ComesBackAfterAnyLossAndAnnouncesThatEventsMayHaveBeenMissed)
{
    auto *service = connectedService();
    struct Case {
        const char *loss;
        std::function<bool()> end;
    };
    const Case cases[] = {
        {"the server disconnects it", [this] { return backend.disconnectClients(); }},
        {"the server restarts", [this] { return backend.restart(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.loss);
        // Both spies are created anew for each kind of loss, so the counts start from zero.
        QSignalSpy restored(service, &AdminSocketService::connectionRestored);
        QSignalSpy status(service, &AdminSocketService::orderStatusUpdated);
        ASSERT_TRUE(c.end());
        ASSERT_TRUE(waitUntil([&] { return !service->isSocketConnected(); }));
        // The loss itself must not be announced as a return; the signal belongs to the moment the
        // connection is back.
        EXPECT_EQ(restored.count(), 0);
        ASSERT_TRUE(waitUntil([&] { return service->isSocketConnected(); }, 10000)) << "no reconnection";
        EXPECT_EQ(restored.count(), 1);

        // Checks that the restored connection receives events sent to the room, and that one event
        // sent leads to one signal.
        backend.emitEvent("orderStatusUpdated", {{"orderId", "o1"}, {"status", "ready"}}, "staff");
        ASSERT_TRUE(waitUntil([&] { return status.count() == 1; })) << "events do not arrive again";
    }
}

} // namespace
