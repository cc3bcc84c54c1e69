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
        home = new TunzoHomeScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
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

namespace guest_start_problems_test
{

// A table answer with one part of the wrong kind: the rest is read, the restaurant's menu loads, and good
// charges and amenities stay beside the one that could not be read.
TEST_F(GuestStartProblemsTest, ATableAnswerWithOneBadPartKeepsTheRest)
{
    struct Case {
        const char *what;
        const char *extra; // the answer's parts after the table
        const char *amenities;
        std::function<void(const QrInfoResponse &)> check;
    };
    const Case cases[] = {
        {"payment settings as a list", R"("paymentSettings":[1,2])", R"([])",
         [](const QrInfoResponse &info) { EXPECT_FALSE(info.paymentSettings.has_value()); }},
        {"availability as text", R"("availability":"open")", R"([])",
         [](const QrInfoResponse &info) { EXPECT_FALSE(info.availability.has_value()); }},
        {"one charge value as text",
         R"("paymentSettings":{"upiId":"spice@upi","charges":[{"name":"Service","type":"percentage","value":"abc"},)"
         R"({"name":"GST","type":"percentage","value":5}]})",
         R"([])",
         [](const QrInfoResponse &info) {
             ASSERT_TRUE(info.paymentSettings.has_value());
             EXPECT_EQ(info.paymentSettings->upiId, QStringLiteral("spice@upi"));
             ASSERT_EQ(info.paymentSettings->charges.size(), 1);
             EXPECT_EQ(info.paymentSettings->charges[0].name, QStringLiteral("GST"));
         }},
        {"one amenity as a number", R"("message":"ok")", R"(["AC",7,"Window"])",
         [](const QrInfoResponse &info) {
             EXPECT_EQ(info.table->amenities,
                       (QList<QString>{QStringLiteral("AC"), QStringLiteral("Window")}));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.clearRequests();
        const QByteArray answer =
            QByteArrayLiteral(R"({"table":{"_id":"t42","tableNumber":"42","amenities":)") + c.amenities +
            R"(,"restaurant":{"_id":"r1","name":"Spice"}},)" + c.extra + "}";
        server.reply("GET", QStringLiteral("/api/user/qr-info/") + kPayload, jsonReply(200, answer));
        makeVisit();
        await(visit->getQrResponse());
        ASSERT_TRUE(visit->qrResponse.value().has_value());
        EXPECT_EQ(visit->restaurantId(), QStringLiteral("r1"));
        c.check(*visit->qrResponse.value());
        EXPECT_TRUE(visit->loadProblem.value().isEmpty());
        EXPECT_TRUE(feedback->errors.empty());
        Get::remove<UserOrderController>(true);
    }
}

// A table answer that cannot be read where ordering needs it: the home says so, not "No Menu Items Found",
// and asks again on its own until a whole answer comes.
TEST_F(GuestStartProblemsTest, AnUnreadableTableAnswerSaysSoAndIsAskedAgain)
{
    ScriptedReply html = jsonReply(200, "<html>Sign in to the hotel Wi-Fi</html>");
    html.headers.insert("Content-Type", "text/html");
    struct Case {
        const char *what;
        ScriptedReply reply;
        QString payload; // a table of its own, so no cached answer of another case is read
    };
    const Case cases[] = {
        {"restaurant as text", jsonReply(200, R"({"table":{"_id":"t42","restaurant":"r1"}})"),
         QStringLiteral("tbl_text")},
        {"an HTML page", html, QStringLiteral("tbl_html")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = QStringLiteral("/api/user/qr-info/") + c.payload;
        server.reply("GET", path, c.reply);
        makeVisit(c.payload);
        HomeMenuList *list = openHome();
        await(visit->getQrResponse());
        ASSERT_TRUE(waitUntil([&] { return list->state() == HomeMenuList::State::problem; }));
        EXPECT_EQ(problemText(), trKey(QStringLiteral("guestTableUnreadable")));

        server.reply("GET", path, jsonReply(200, tableInfo("r1")));
        clock.advance(LoadRetry::firstPause);
        ASSERT_TRUE(waitUntil([&] { return visit->restaurantId().has_value(); }));
        EXPECT_EQ(server.requestsTo(path).size(), 2);
        EXPECT_NE(problemText(), trKey(QStringLiteral("guestTableUnreadable")));
        delete home;
        Get::remove<UserOrderController>(true);
    }
}

} // namespace guest_start_problems_test
