/*
 * Drives the maintenance state through its ways in: a status object applied directly, the
 * controller's own request, the helper calls, and the poll of the maintenance lock. The answers
 * come from a server on the same machine, whose address SetUp puts into the environment, and a
 * test scripts them before anything sends a request. The effects are read from the controller, the
 * root view's lock layer and the navigator's snackbar. Where a fake clock is used it moves only
 * the timers; the requests still need the real event loop to turn.
 */
#include "app_services/system_status_controller.h"
#include "features/admin/splash/splash_screen.h"
#include "gui/frame/global_maintenance_dialog.h"
#include "gui/helpers/helpers.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "shell/my_app.h"
#include "support/fake_repeating_timer.h"
#include "support/loopback_server.h"
#include "support/update_install_fixtures.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <qcorotask.h>

namespace
{

const QString kStatusPath = QString::fromLatin1(SystemStatusController::statusPath);

class SystemStatusTest : public testing::Test
{
protected:
    // Set before a test makes a controller, so that its requests go to this server. Tests that
    // need an unreachable address overwrite the variable, and TearDown removes it.
    void SetUp() override { qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8()); }
    void TearDown() override
    {
        // Client connections close before the server goes.
        Navigator::instance().reset();
        // The pages go first, then the registered services.
        Get::reset();
        // Objects given to deleteLater would otherwise wait for a later turn of the event loop.
        // Sending those events now, followed by a short wait, lets their connections end while the
        // server member still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
        qunsetenv("TUNZO_API_BASE_URL");
    }

    SystemStatusController *registerController() { return Get::put(new SystemStatusController, true); }
    // The root view with only the system status in its binding.
    MyApp *buildRoot()
    {
        auto *root = new MyApp;
        root->resize(1280, 720);
        // build() runs the binding before it returns, so callers can look the controller up right
        // away. Registering it also sends the first status request, so the reply has to be
        // scripted before buildRoot() is called.
        root->build({{QStringLiteral("SystemStatusController"), [this] { registerController(); }}});
        root->show();
        return root;
    }

    LoopbackServer server;
};

TEST_F(SystemStatusTest, AppliesStatusObjects)
{
    struct Case {
        const char *status;
        bool maintenance;
        const char *message;
        bool announcement;
        const char *announcementText;
    };
    // Only the JSON value true switches a flag on; the texts "true" and "yes" do not. Without a
    // message the maintenance text keeps its default, while the announcement text stays empty.
    // Even an empty object counts as a status received.
    const Case cases[] = {
        {R"({"maintenance":true,"message":"Back at 5"})", true, "Back at 5", false, ""},
        {R"({"maintenance":"true"})", false, "System is undergoing maintenance.", false, ""},
        {R"({"maintenance":true})", true, "System is undergoing maintenance.", false, ""},
        {R"({"announcement":{"active":true}})", false, "System is undergoing maintenance.", true, ""},
        {R"({"announcement":{"active":true,"message":"Diwali hours"}})", false,
         "System is undergoing maintenance.", true, "Diwali hours"},
        {R"({"announcement":{"active":"yes","message":"x"}})", false, "System is undergoing maintenance.",
         false, ""},
        {R"({})", false, "System is undergoing maintenance.", false, ""},
    };
    for (const auto &c : cases) {
        // A new controller for each row, so that no message or flag carries over from the row
        // before.
        Get::reset();
        auto *status = new SystemStatusController;
        Get::put(status, true); // registered, so that the maintenance switches reach it
        status->applyStatusUpdate(Json::parse(c.status));
        EXPECT_TRUE(status->statusReceived) << c.status;
        EXPECT_EQ(status->isMaintenance(), c.maintenance) << c.status;
        EXPECT_EQ(status->maintenanceMessage(), QString::fromUtf8(c.message)) << c.status;
        EXPECT_EQ(status->isAnnouncementActive(), c.announcement) << c.status;
        EXPECT_EQ(status->announcementMessage(), QString::fromUtf8(c.announcementText)) << c.status;
    }
}

TEST_F(SystemStatusTest, BackOnlineIsAnnouncedOnce)
{
    // Registering the controller sends a request of its own, so there is an answer for it although
    // the test applies its objects by hand.
    server.reply("GET", kStatusPath, jsonReply(200, R"({"maintenance":false})"));
    auto *status = registerController();
    status->applyStatusUpdate(Json::parse(R"({"maintenance":true})"));
    // Going into maintenance shows no snackbar; only the change back does.
    EXPECT_FALSE(Navigator::instance().isSnackbarOpen());

    status->applyStatusUpdate(Json::parse(R"({"maintenance":false})"));
    EXPECT_FALSE(status->isMaintenance());
    EXPECT_EQ(Navigator::instance().snackbarText(), "System is back online!");

    // Closed first, so that an open snackbar below could only come from the second update.
    Navigator::instance().closeSnackbar();
    status->applyStatusUpdate(Json::parse(R"({"maintenance":false})"));
    EXPECT_FALSE(Navigator::instance().isSnackbarOpen()) << "a second update shows nothing";
}

TEST_F(SystemStatusTest, CheckStatusAppliesOnlyAnObjectFromAnOkAnswer)
{
    struct Case {
        const char *name;
        ScriptedReply reply;
        bool maintenance;
    };
    // The 503 row carries a valid object and is still not applied, which differs from the lock's
    // poll, where the body counts whatever the status.
    const Case cases[] = {
        {"maintenance on", jsonReply(200, R"({"maintenance":true,"message":"Upgrading"})"), true},
        {"error status", jsonReply(503, R"({"maintenance":true})"), false},
        {"array", jsonReply(200, R"([{"maintenance":true}])"), false},
        {"not json", jsonReply(200, "maintenance"), false},
    };
    for (const auto &c : cases) {
        // Both the scripts and the recorded requests are cleared, so the single request checked
        // below belongs to this row.
        server.clearScripts();
        server.clearRequests();
        server.reply("GET", kStatusPath, c.reply);
        // Not registered, so the only request is the one checkStatus() sends.
        SystemStatusController status;
        QCoro::waitFor(status.checkStatus());
        // The maintenance column serves for both, because the one answer that is accepted is also
        // the one that reports maintenance.
        EXPECT_EQ(status.statusReceived, c.maintenance) << c.name;
        ASSERT_EQ(server.requests().size(), 1) << c.name;
        EXPECT_FALSE(server.requests().at(0).hasHeader("authorization")) << "no bearer token";
    }
}

TEST_F(SystemStatusTest, CheckStatusWithoutAServerChangesNothing)
{
    // No server listens on this port, so the connection fails. The coroutine must still end
    // normally, since waitFor would pass an exception on to the test.
    qputenv("TUNZO_API_BASE_URL",
            QByteArray("http://127.0.0.1:") + QByteArray::number(LoopbackServer::closedPort()));
    SystemStatusController status;
    QCoro::waitFor(status.checkStatus());
    EXPECT_FALSE(status.statusReceived);
}

TEST_F(SystemStatusTest, StartAnswerLocksEveryPageUntilAStatusLiftsIt)
{
    server.reply("GET", kStatusPath,
                 jsonReply(200, R"({"maintenance":true,"message":"Server move tonight"})"));
    MyApp *root = buildRoot();
    // The splash is already the current page while the first answer is still on its way; the lock
    // is laid over it later.
    ASSERT_TRUE(qobject_cast<SplashScreen *>(Navigator::instance().currentPage()));
    QTRY_VERIFY_WITH_TIMEOUT(root->maintenanceLayer() != nullptr, 5000);
    auto *lock = root->maintenanceLayer();
    EXPECT_EQ(lock->findChild<QLabel *>("maintenanceMessage")->text(), "Server move tonight");
    EXPECT_TRUE(lock->isVisible());
    // The window is 1280 wide, so the lock has to hold to its own limit instead of filling the
    // window.
    EXPECT_LE(lock->width(), GlobalMaintenanceDialog::maxWidth);

    // A socket or request status turns it off again.
    Get::find<SystemStatusController>()->applyStatusUpdate(Json::parse(R"({"maintenance":false})"));
    QTRY_VERIFY(root->maintenanceLayer() == nullptr);
    // Lifting the lock through applyStatusUpdate announces it, unlike the lock's own poll, which
    // lifts it silently.
    EXPECT_EQ(Navigator::instance().snackbarText(), "System is back online!");
}

TEST_F(SystemStatusTest, ErrorHandlerSwitchTurnsTheLockOnWithItsText)
{
    server.reply("GET", kStatusPath, jsonReply(200, R"({"maintenance":false})"));
    MyApp *root = buildRoot();
    // The start answer says false. Waiting for it keeps it from arriving late and lifting the lock
    // that is switched on below.
    QTRY_VERIFY(Get::find<SystemStatusController>()->statusReceived);
    EXPECT_EQ(root->maintenanceLayer(), nullptr);

    Helpers::showMaintenanceDialog(QStringLiteral("Service unavailable"));
    // Checked without turning the event loop: the layer is there as soon as the helper returns.
    ASSERT_NE(root->maintenanceLayer(), nullptr);
    EXPECT_EQ(root->maintenanceLayer()->findChild<QLabel *>("maintenanceMessage")->text(),
              "Service unavailable");

    // An empty message keeps the previous one.
    Helpers::showMaintenanceDialog(QString());
    EXPECT_EQ(Get::find<SystemStatusController>()->maintenanceMessage(), "Service unavailable");
}

TEST_F(SystemStatusTest, WithoutTheControllerThereIsNoLock)
{
    auto *root = new MyApp;
    root->build({});
    root->show();
    // With no controller registered, both calls must return without doing anything.
    Helpers::showMaintenanceDialog(QStringLiteral("Down"));
    Helpers::dismissMaintenanceDialog();
    EXPECT_EQ(root->maintenanceLayer(), nullptr);
    EXPECT_TRUE(qobject_cast<SplashScreen *>(Navigator::instance().currentPage()));
}

TEST_F(SystemStatusTest, PollEveryTenSecondsLiftsTheLockOnlyOnFalse)
{
    // In place before the root view exists, so that the lock's timer runs on this clock.
    FakeClock clock;
    // The start request takes the first answer and three polls take the others: no maintenance
    // field, the text "false", and at last the value false, which alone lifts the lock.
    server.replySequence("GET", kStatusPath,
                         {jsonReply(200, R"({"maintenance":true})"), jsonReply(200, R"({"message":"still"})"),
                          jsonReply(200, R"({"maintenance":"false"})"),
                          jsonReply(200, R"({"maintenance":false})")});
    MyApp *root = buildRoot();
    QTRY_VERIFY_WITH_TIMEOUT(root->maintenanceLayer() != nullptr, 5000);

    // The lock came up at fake time 0. Stopping at 9 s and then moving on by 10 s gives 19, 29 and
    // 39 s, so each later step crosses exactly one tick: at 10, 20 and 30 s.
    clock.advance(std::chrono::seconds(9));
    QTest::qWait(20);
    EXPECT_EQ(server.requestsTo(kStatusPath).size(), 1) << "no poll before 10 s";

    // Counts from 2 because the start request is included in the total.
    for (int poll = 2; poll <= 3; ++poll) {
        clock.advance(std::chrono::seconds(10));
        QTRY_COMPARE(server.requestsTo(kStatusPath).size(), poll);
        // The check must have ended before the clock moves again, as a tick during a running check
        // is dropped and its poll would be missing.
        QTRY_VERIFY(!root->maintenanceLayer()->isChecking());
        EXPECT_NE(root->maintenanceLayer(), nullptr) << "an answer without maintenance false keeps the lock";
    }
    clock.advance(std::chrono::seconds(10));
    QTRY_VERIFY(root->maintenanceLayer() == nullptr);
    EXPECT_FALSE(Get::find<SystemStatusController>()->isMaintenance());
    EXPECT_FALSE(Navigator::instance().isSnackbarOpen()) << "the poll lifts the lock silently";
    // Gives the event loop a moment to finish with the removed lock before the timers are counted.
    QTest::qWait(20);
    EXPECT_EQ(clock.activeTimers(), 0) << "the poll ends with the lock";
}

TEST_F(SystemStatusTest, OneCheckAtATime)
{
    FakeClock clock;
    server.reply("GET", kStatusPath, {200, R"({"maintenance":true})", {}, 300, false});
    int reports = 0;
    // The lock stands alone here, without a root view; its callback only counts how often a result
    // is reported.
    GlobalMaintenanceDialog lock(QString(), [&](bool) { ++reports; });
    lock.findChild<QPushButton *>("checkSystemStatusButton")->click();
    // The click starts the check at once, so the busy text and the disabled button are visible
    // before the event loop turns.
    EXPECT_TRUE(lock.isChecking());
    EXPECT_EQ(lock.findChild<QPushButton *>("checkSystemStatusButton")->text(), "Checking Status...");
    EXPECT_FALSE(lock.findChild<QPushButton *>("checkSystemStatusButton")->isEnabled());
    clock.advance(std::chrono::seconds(10)); // a tick while the check runs is dropped
    QTRY_VERIFY_WITH_TIMEOUT(!lock.isChecking(), 5000);
    // One request and one report show that the tick was neither sent alongside the running check
    // nor kept for later.
    EXPECT_EQ(server.requestsTo(kStatusPath).size(), 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(lock.findChild<QPushButton *>("checkSystemStatusButton")->text(), "Check System Status");
}

TEST_F(SystemStatusTest, PollAnswerBodyDecidesWhateverItsStatus)
{
    struct Case {
        const char *name;
        ScriptedReply reply;
        bool stillActive;
    };
    // A 503 whose body says false ends the lock, although its status is an error. An answer
    // without a body decides nothing, so maintenance is reported as still active.
    const Case cases[] = {
        {"503 saying maintenance is over", jsonReply(503, R"({"maintenance":false})"), false},
        {"503 saying maintenance goes on", jsonReply(503, R"({"maintenance":true})"), true},
        {"500 without a body", jsonReply(500, ""), true},
        {"200 saying maintenance is over", jsonReply(200, R"({"maintenance":false})"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearScripts();
        server.reply("GET", kStatusPath, c.reply);
        // A list and not a single flag, so that a second report, or none, fails the comparison
        // too.
        QList<bool> reports;
        GlobalMaintenanceDialog lock(QString(), [&](bool stillActive) { reports << stillActive; });
        // Called with false, as for a poll; the manual check below passes true and expects a
        // snackbar.
        QCoro::waitFor(lock.checkStatus(false));
        EXPECT_EQ(reports, QList<bool>{c.stillActive});
    }
}

TEST_F(SystemStatusTest, ManualCheckTellsTheOutcome)
{
    struct Case {
        bool reachable;
        const char *snackbar;
    };
    // The reachable row has to come first, because the second row changes the server address and
    // nothing in the loop puts it back.
    const Case cases[] = {
        {true, "System maintenance is still active. Please try again shortly."},
        {false, "Unable to reach server. Please check connection."},
    };
    server.reply("GET", kStatusPath, jsonReply(200, R"({"maintenance":true})"));
    for (const auto &c : cases) {
        if (!c.reachable)
            qputenv("TUNZO_API_BASE_URL",
                    QByteArray("http://127.0.0.1:") + QByteArray::number(LoopbackServer::closedPort()));
        QList<bool> reports;
        GlobalMaintenanceDialog lock(QString(), [&](bool stillActive) { reports << stillActive; });
        // An empty message makes the lock show its own built-in text.
        EXPECT_TRUE(
            lock.findChild<QLabel *>("maintenanceMessage")->text().startsWith("The system is currently"));
        QCoro::waitFor(lock.checkStatus(true));
        // A server that cannot be reached is reported as maintenance still active, so a lost
        // connection does not lift the lock.
        EXPECT_EQ(reports, QList<bool>{true});
        // The two texts differ, so a snackbar left from the first row would fail the second.
        EXPECT_EQ(Navigator::instance().snackbarText(), QString::fromUtf8(c.snackbar));
    }
}

} // namespace
