// A guest's start that goes wrong, and what the home says: a backend out of reach is asked again on its own,
// after growing pauses, and the menu shows once it answers; an unknown table says so; a table answer
// without its restaurant does not leave the home loading for ever.

#include "guest_visit_fixture.h"

#include "features/tunzo_user/controller/load_retry.h"
#include "features/tunzo_user/view/tunzo_home_screen.h"
#include "features/tunzo_user/widgets/home_menu_list.h"
#include "platform/translator.h"
#include "shell/guest_wiring.h"
#include "support/fake_backend.h"
#include "support/fake_repeating_timer.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace guest_start_problems_test
{

class GuestStartProblemsTest : public GuestVisitFixture
{
protected:
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
    }

    void TearDown() override
    {
        delete home;
        qunsetenv("TUNZO_API_BASE_URL");
        GuestVisitFixture::TearDown();
    }

    HomeMenuList *openHome()
    {
        home = new TunzoHomeScreen(Get::maybeFind<UserOrderController>(), GuestWiring::guestReach());
        WidgetTest::showIn(home, 600, 900);
        return home->findChild<HomeMenuList *>();
    }

    QString problemText() const
    {
        auto *text = WidgetTest::child<QLabel>(home, QStringLiteral("homeMenuProblemText"));
        return text && text->isVisibleTo(home) ? text->text() : QString();
    }

    FakeClock clock; // before the visit: its retries wait on this clock
    QPointer<TunzoHomeScreen> home;
};

// Started while the backend is down: the home says so instead of "No Menu Items Found", the table
// information is asked for again after 2 s, then 4 s (the guest told once), and the menu shows once the
// backend is back.
TEST_F(GuestStartProblemsTest, UnreachableBackendIsAskedAgainUntilItAnswers)
{
    FakeBackend backend;
    if (!backend.start())
        GTEST_SKIP() << "the fake backend did not start";
    backend.stop();
    std::unique_ptr<HttpClient> demoClient = makeClient(backend.baseUrl());
    ApiService demoApi(*demoClient);
    UserOrderController::Options options;
    options.api = &demoApi;
    options.tablePayload = QStringLiteral("665f00000000000000000201"); // the demo's table T1
    options.followApplicationState = false;
    options.loadWhenReady = false;
    options.showUnavailable = [](const QString &) {};
    visit = Get::put(new UserOrderController(options), true);
    HomeMenuList *list = openHome();

    await(visit->getQrResponse());
    EXPECT_EQ(list->state(), HomeMenuList::State::problem);
    EXPECT_EQ(problemText(), trKey(QStringLiteral("guestBackendUnreachable")));
    // Told once (the other loads of the home, failing as well, tell their own).
    EXPECT_TRUE(feedback->messages.contains(trKey(QStringLiteral("connectionError"))));
    const qsizetype told = feedback->messages.size();

    clock.advance(LoadRetry::firstPause);
    ASSERT_TRUE(
        waitUntil([&] { return logText().contains(QStringLiteral("Table information still not loaded")); }));
    EXPECT_EQ(list->state(), HomeMenuList::State::problem);
    EXPECT_EQ(feedback->messages.size(), told) << "a run of retries is told once";

    ASSERT_TRUE(backend.start());
    clock.advance(LoadRetry::firstPause * 2);
    ASSERT_TRUE(waitUntil([&] { return list->state() == HomeMenuList::State::dishes; }, 10000));
    EXPECT_EQ(visit->restaurantId(), QStringLiteral("665f00000000000000000001"));
    EXPECT_TRUE(visit->loadProblem.value().isEmpty());
    EXPECT_EQ(backend.requests(QStringLiteral("GET"), QStringLiteral("/api/user/qr-info/")).size(), 1u)
        << "the backend saw the one request it could answer";

    Get::remove<UserOrderController>(true);
    visit = nullptr;
    demoClient.reset();
    QTest::qWait(50);
}

// The table is known but its menu does not load (the backend answers with a server error): the home says
// so, and the menu is asked for again on its own until it shows.
TEST_F(GuestStartProblemsTest, AMenuThatFailsIsAskedAgain)
{
    server.reply("POST", QStringLiteral("/api/user/get-menu"),
                 jsonReply(502, R"({"message":"Bad gateway"})"));
    visitAt("r1");
    HomeMenuList *list = openHome();
    await(visit->getMenuList());
    EXPECT_EQ(list->state(), HomeMenuList::State::problem);
    EXPECT_EQ(problemText(), trKey(QStringLiteral("guestBackendUnreachable")));

    server.reply(
        "POST", QStringLiteral("/api/user/get-menu"),
        jsonReply(200, R"({"data":[{"_id":"m1","name":"Dal","variants":[{"label":"full","price":90}]}]})"));
    clock.advance(LoadRetry::firstPause);
    ASSERT_TRUE(waitUntil([&] { return list->state() == HomeMenuList::State::dishes; }));
    EXPECT_TRUE(visit->loadProblem.value().isEmpty());
    EXPECT_EQ(requestsTo("/api/user/get-menu"), 2);
}

// An unknown table and a table answer without its restaurant: the home says what is wrong, stops loading,
// and nothing is asked again on its own.
TEST_F(GuestStartProblemsTest, UnknownOrIncompleteTableSaysSo)
{
    struct Case {
        const char *what;
        ScriptedReply reply;
        const char *textKey;
    };
    const Case cases[] = {
        {"unknown table", jsonReply(404, R"({"message":"Invalid QR code"})"), "guestTableNotFound"},
        {"no restaurant", jsonReply(200, R"({"message":"ok","table":{"_id":"t42","tableNumber":"42"}})"),
         "guestTableIncomplete"},
        {"no table", jsonReply(200, R"({"message":"ok"})"), "guestTableIncomplete"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.clearRequests();
        server.reply("GET", QStringLiteral("/api/user/qr-info/") + kPayload, c.reply);
        makeVisit();
        HomeMenuList *list = openHome();
        await(visit->getQrResponse());
        ASSERT_TRUE(waitUntil([&] { return list->state() == HomeMenuList::State::problem; }));
        EXPECT_EQ(problemText(), trKey(QString::fromLatin1(c.textKey)));
        EXPECT_FALSE(visit->isLoading.value());
        clock.advance(std::chrono::minutes(2));
        QTest::qWait(20);
        EXPECT_EQ(requestsTo("/api/user/qr-info/tbl_42"), 1);
        delete home;
        Get::remove<UserOrderController>(true);
    }
}

} // namespace guest_start_problems_test
