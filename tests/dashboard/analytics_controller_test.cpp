// The analytics controller: the requests of the first load, ranges answered out of order, a range chosen
// offline, the cache of the default range, and today's summary of another day.

#include "dashboard_fixture.h"

#include "services/local_db_service/cache_key.h"
#include "services/socket/admin_socket_service.h"

namespace
{

const QString kDashboard = QStringLiteral("/api/analytics/dashboard");

// Covers whole days, from midnight of the first to 23:59 of the last.
DateRange days(QDate from, QDate to)
{
    return {QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(23, 59))};
}

class AnalyticsControllerTest : public DashboardFixture
{
protected:
    // Returns once the first loads have ended, so a test sets the answers or cache records for
    // those loads before calling it.
    AnalyticsController *start()
    {
        analytics = Get::put(new AnalyticsController(client.get()), true);
        settle();
        return analytics;
    }

    // Covers the six sections that have a loading flag; settle() waits for today's summary
    // separately.
    bool loading() const
    {
        return analytics->isDashboardLoading() || analytics->isMenuLoading() ||
               analytics->isRevenueLoading() || analytics->isOrderLoading() ||
               analytics->isPaymentLoading() || analytics->isHourlyLoading();
    }

    // A failed ASSERT leaves only this helper: the timeout is recorded as a failure, but start()
    // still returns the controller and the test runs on.
    void settle()
    {
        ASSERT_TRUE(waitUntil([&] { return !loading(); }));
        QTest::qWait(50); // today's summary, which has no flag
    }

    // The cache record of the dashboard, stamped with the dates it was loaded for.
    void cacheDashboard(const CacheKey &key, double revenue, const char *start, const char *end)
    {
        // The record is a normal dashboard answer with its dates added at the top level. Those
        // dates decide whether a later load may show it, so a test can make a record out of date
        // by changing them alone.
        Json record = Json::parse(dashboardAnswer(revenue).toStdString());
        record["_startDate"] = start;
        record["_endDate"] = end;
        await(db.save(key, record));
    }

    // Set by start(). After Get::remove a test has to call start() again before using it.
    AnalyticsController *analytics = nullptr;
};

TEST_F(AnalyticsControllerTest, FirstLoadSendsTheRangeTheChipShows)
{
    start();
    // The default range runs from the first of the current month to the present moment, not to the
    // end of the day.
    EXPECT_EQ(analytics->dateRange(), (DateRange{QDateTime(QDate(2026, 12, 1), QTime(0, 0)), kNow}));
    struct Case {
        const char *path;
        const char *key; // the fixed query parameter, if any
        const char *value;
    };
    // The dashboard path is left out here because it is requested twice at start, while each of
    // these is requested once.
    const Case cases[] = {
        {"/api/analytics/menu-performance", "limit", "10"},
        {"/api/analytics/revenue", "groupBy", "day"},
        {"/api/analytics/orders", "groupBy", "day"},
        {"/api/analytics/payment-stats", nullptr, nullptr},
        {"/api/analytics/hourly-trends", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const auto sent = requestsTo(QString::fromLatin1(c.path));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].query.queryItemValue(QStringLiteral("startDate")), QStringLiteral("2026-12-01"));
        EXPECT_EQ(sent[0].query.queryItemValue(QStringLiteral("endDate")), QStringLiteral("2026-12-14"));
        if (c.key) {
            EXPECT_EQ(sent[0].query.queryItemValue(QString::fromLatin1(c.key)), QString::fromLatin1(c.value));
        }
    }
    // The period's dashboard and today's.
    QStringList ranges;
    for (const CapturedRequest &request : requestsTo(kDashboard))
        ranges << request.query.queryItemValue(QStringLiteral("startDate")) + u'/' +
                      request.query.queryItemValue(QStringLiteral("endDate"));
    // The two requests may reach the server in either order, so the ranges are sorted before they
    // are compared.
    ranges.sort();
    EXPECT_EQ(ranges, (QStringList{QStringLiteral("2026-12-01/2026-12-14"),
                                   QStringLiteral("2026-12-14/2026-12-14")}));
}

TEST_F(AnalyticsControllerTest, AnOlderRangeAnsweringLastIsDroppedAndLoadingLastsForTheLatest)
{
    start();
    // Drops the requests of the first load, so that the count of two below covers just the two
    // chosen ranges.
    server.clearRequests();
    ScriptedReply older = jsonReply(200, dashboardAnswer(100));
    older.delayMs = 600;
    ScriptedReply latest = jsonReply(200, dashboardAnswer(200));
    latest.delayMs = 200;
    // Replies are handed out in the order of the requests: March gets the one delayed by 600 ms
    // and April the one delayed by 200 ms, so the answers arrive in reverse.
    server.replySequence("GET", kDashboard, {older, latest});

    const DateRange march = days(QDate(2026, 3, 1), QDate(2026, 3, 7));
    const DateRange april = days(QDate(2026, 4, 1), QDate(2026, 4, 7));
    ASSERT_TRUE(analytics->updateDateRange(march));
    ASSERT_TRUE(analytics->updateDateRange(april));
    EXPECT_EQ(analytics->dateRange(), april);

    ASSERT_TRUE(waitUntil([&] { return revenueOf(analytics->dashboardData()) == 200; }));
    EXPECT_FALSE(analytics->isDashboardLoading());
    // April answered after about 200 ms, so another 600 ms goes well past March's answer. Without
    // a check for the latest request, the revenue would fall back from 200 to 100 here.
    QTest::qWait(600); // the older answer arrives
    EXPECT_EQ(revenueOf(analytics->dashboardData()), 200);
    EXPECT_FALSE(analytics->isDashboardLoading());

    const auto sent = requestsTo(kDashboard);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].query.queryItemValue(QStringLiteral("startDate")), QStringLiteral("2026-04-01"));
    EXPECT_EQ(sent[1].query.queryItemValue(QStringLiteral("endDate")), QStringLiteral("2026-04-07"));
}

TEST_F(AnalyticsControllerTest, LoadingLastsUntilTheLatestRangeHasAnswered)
{
    start();
    ScriptedReply quick = jsonReply(200, dashboardAnswer(100));
    ScriptedReply slow = jsonReply(200, dashboardAnswer(200));
    slow.delayMs = 500;
    server.replySequence("GET", kDashboard, {quick, slow});
    analytics->updateDateRange(days(QDate(2026, 3, 1), QDate(2026, 3, 7)));
    analytics->updateDateRange(days(QDate(2026, 4, 1), QDate(2026, 4, 7)));
    // At 250 ms March's undelayed answer is in and April's, due at 500 ms, is not. The superseded
    // answer must neither end the loading nor show its 100 for a moment.
    QTest::qWait(250); // the first range has answered
    EXPECT_TRUE(analytics->isDashboardLoading());
    EXPECT_NE(revenueOf(analytics->dashboardData()), 100);
    ASSERT_TRUE(waitUntil([&] { return !analytics->isDashboardLoading(); }));
    EXPECT_EQ(revenueOf(analytics->dashboardData()), 200);
}

TEST_F(AnalyticsControllerTest, ARangeChosenOfflineKeepsTheShownRangeAndFetchesNothing)
{
    answer(kDashboard, dashboardAnswer(50));
    start();
    const auto shown = analytics->dateRange();
    goOffline();
    // Cleared after the start and the loss of connection, so any request found below comes from
    // the range change.
    server.clearRequests();

    // False tells the caller that the range was refused; the old range and its revenue of 50 stay
    // together.
    EXPECT_FALSE(analytics->updateDateRange(days(QDate(2026, 3, 1), QDate(2026, 3, 7))));
    QTest::qWait(50);
    EXPECT_EQ(analytics->dateRange(), shown);
    EXPECT_EQ(revenueOf(analytics->dashboardData()), 50);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AnalyticsControllerTest, TheCacheServesOnlyLoadsOfTheDefaultRange)
{
    struct Case {
        const char *name;
        const char *start;
        const char *end;
        double shown; // -1: nothing
    };
    const Case cases[] = {
        {"stored for this month so far", "2026-12-01", "2026-12-14", 75},
        {"stored for an earlier month", "2026-11-01", "2026-11-30", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cacheDashboard(CacheKey::analyticsDashboard(), 75, c.start, c.end);
        // The connection goes before the controller starts, so the cache is the only source of a
        // figure. The record of December 1 to 14 matches the default range and shows 75; the
        // November one does not match and shows nothing.
        goOffline();
        start();
        EXPECT_EQ(revenueOf(analytics->dashboardData()), c.shown);
        // The controller goes before the connection returns, so it is not there to react to the
        // change, and the next case starts with a new one.
        Get::remove<AnalyticsController>(true);
        monitor.setKinds({QStringLiteral("wifi")});
    }

    // A chosen range is loaded from the backend and not written to the cache.
    start();
    // Set after start(), so that 300 can come only from the chosen range and not from the default
    // range's load.
    answer(kDashboard, dashboardAnswer(300));
    analytics->updateDateRange(days(QDate(2026, 3, 1), QDate(2026, 3, 7)));
    ASSERT_TRUE(waitUntil([&] { return revenueOf(analytics->dashboardData()) == 300; }));
    const auto stored = await(db.get(CacheKey::analyticsDashboard()));
    ASSERT_TRUE(stored);
    // The last case left a record stamped 2026-11-01. Finding 2026-12-01 shows that the online
    // start replaced it with the default range's answer and that the March load did not write over
    // that.
    EXPECT_EQ(stored->value("_startDate", ""), "2026-12-01");
}

TEST_F(AnalyticsControllerTest, TodaysSummaryOfAnotherDayIsNotShownAsTodays)
{
    struct Case {
        const char *name;
        const char *day;
        double shown;
    };
    const Case cases[] = {{"stored today", "2026-12-14", 40}, {"stored yesterday", "2026-12-13", -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Today's summary has a cache key of its own, and its record starts and ends on the same
        // day.
        cacheDashboard(CacheKey::todayAnalyticsDashboard(), 40, c.day, c.day);
        goOffline();
        start();
        EXPECT_EQ(revenueOf(analytics->todaySummary()), c.shown);
        Get::remove<AnalyticsController>(true);
        monitor.setKinds({QStringLiteral("wifi")});
    }

    // A summary loaded today is not today's any more after midnight, until it is loaded again.
    answer(kDashboard, dashboardAnswer(60));
    start();
    EXPECT_EQ(revenueOf(analytics->todaySummary()), 60);
    // Only the clock moves, with no load between the two checks: the summary held in memory has to
    // be compared with the current day each time it is read, or yesterday's 60 would pass as
    // today's.
    AppClock::setNow([] { return kNow.addDays(1); });
    EXPECT_EQ(revenueOf(analytics->todaySummary()), -1);
    answer(kDashboard, dashboardAnswer(5));
    await(analytics->fetchTodaySummary());
    EXPECT_EQ(revenueOf(analytics->todaySummary()), 5);
    // The day is worked out anew for each load, so the request after midnight asks for the 15th.
    EXPECT_EQ(requestsTo(kDashboard).last().query.queryItemValue(QStringLiteral("startDate")),
              QStringLiteral("2026-12-15"));
}

} // namespace

TEST_F(AnalyticsControllerTest, OrdersChangingOrArrivingRefreshTodaysSummary)
{
    // The service is registered before the controller starts, so that it is already there when the
    // controller is created.
    auto *socket = Get::put(new AdminSocketService, true);
    answer(kDashboard, dashboardAnswer(10));
    start();
    EXPECT_EQ(revenueOf(analytics->todaySummary()), 10);

    // Each step answers with a different revenue, 10, then 25, then 30, so a refresh that did not
    // happen cannot look like one that did.
    answer(kDashboard, dashboardAnswer(25));
    Q_EMIT socket->orderStatusUpdated(Json::object());
    EXPECT_TRUE(waitUntil([&] { return revenueOf(analytics->todaySummary()) == 25; }));

    answer(kDashboard, dashboardAnswer(30));
    // The order passed is empty: the new figure comes from loading the summary again, not from
    // adding up the order.
    Q_EMIT socket->newOrderDialogClosed(SocketOrderModel{});
    EXPECT_TRUE(waitUntil([&] { return revenueOf(analytics->todaySummary()) == 30; }));
}

TEST_F(AnalyticsControllerTest, RevenueFiguresOnlyForTheRolesThatMaySeeThem)
{
    const struct {
        const char *role;
        bool customerMode;
        bool registered;
    } cases[] = {
        {"admin", false, true},
        {"manager", false, true},
        {"waiter", false, false},
        {"admin", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.role) + (c.customerMode ? " in customer mode" : ""));
        signInAs(c.role);
        SessionState::instance().setCustomerMode(c.customerMode);
        // For a role that may not see revenue the call gives null and also leaves nothing
        // registered, which the next check confirms.
        EXPECT_EQ(AnalyticsController::forRevenueRoles(true) != nullptr, c.registered);
        EXPECT_EQ(Get::isRegistered<AnalyticsController>(), c.registered);
        // Without this the manager's controller would still be registered when the waiter's case
        // runs, and that case would fail.
        Get::remove<AnalyticsController>(true);
    }
    // The session is shared by the whole program, so customer mode is switched off again for the
    // tests that follow.
    SessionState::instance().setCustomerMode(false);
}
