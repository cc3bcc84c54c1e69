// The guest's visit: the table information (cache, then backend), what a new restaurant reloads, an
// offline start, the "Online Ordering Offline" notice, the loyalty status and the guest's identity.

#include "guest_visit_fixture.h"

#include "services/local_db_service/local_database_service.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

namespace
{

class UserOrderControllerTest : public GuestVisitFixture
{
protected:
    // Loads the table information and waits for what the new restaurant starts (loyalty, history).
    void load()
    {
        await(visit->getQrResponse());
        waitUntil([&] { return !server.requestsTo(QStringLiteral("/api/user/orders")).isEmpty(); });
        QTest::qWait(20);
    }
};

// A cached copy is applied first, then the backend's; the second names the same restaurant, so the menu,
// the loyalty status and the history load once. The backend's answer is cached under the payload.
TEST_F(UserOrderControllerTest, CacheThenBackendLoadsTheRestaurantOnce)
{
    await(db.saveQrInfo(Json::parse(tableInfo("r1").toStdString()), kPayload));
    server.reply("GET", QStringLiteral("/api/user/qr-info/tbl_42"), jsonReply(200, tableInfo("r1")));
    server.reply("POST", QStringLiteral("/api/user/get-menu"),
                 jsonReply(200, R"({"data":[{"_id":"m1","name":"Dosa","variants":[]}],"categoryList":[]})"));
    makeVisit();
    load();
    ASSERT_TRUE(waitUntil([&] { return visit->menuList.value().size() == 1; }));
    EXPECT_EQ(requestsTo("/api/user/get-menu"), 1);
    EXPECT_EQ(visit->restaurantId(), QStringLiteral("r1"));
    EXPECT_EQ(visit->tableId(), QStringLiteral("t42"));
    EXPECT_FALSE(visit->isLoading.value());
    EXPECT_EQ(requestsTo("/api/user/qr-info/tbl_42"), 1);
    EXPECT_EQ(requestsTo("/api/public/loyalty/status"), 1);
    EXPECT_EQ(requestsTo("/api/user/orders"), 1);
    EXPECT_TRUE(visit->isLoyaltyEnabled());
    EXPECT_TRUE(visit->paymentQrImageUrl().endsWith(QStringLiteral("/uploads/payment-settings/qr.png")));
    EXPECT_TRUE(visit->restaurantLogoUrl().endsWith(QStringLiteral("/uploads/logo.png")));
    EXPECT_TRUE(await(db.getQrInfo(kPayload)).has_value());
}

// The backend names another restaurant than the cached copy: everything loads again and the chosen reward
// is cleared.
TEST_F(UserOrderControllerTest, RestaurantChangeReloads)
{
    await(db.saveQrInfo(Json::parse(tableInfo("r1").toStdString()), kPayload));
    server.reply("GET", QStringLiteral("/api/user/qr-info/tbl_42"), jsonReply(200, tableInfo("r2")));
    makeVisit();
    QStringList changes;
    QObject::connect(visit, &UserOrderController::restaurantChanged, visit,
                     [&](const QString &id) { changes << id; });
    visit->selectedLoyaltyRewardId = QStringLiteral("rw1");
    load();
    waitUntil([&] { return requestsTo("/api/user/orders") == 2; });
    EXPECT_EQ(changes, (QStringList{QStringLiteral("r1"), QStringLiteral("r2")}));
    EXPECT_EQ(visit->currentRestaurantId(), QStringLiteral("r2"));
    EXPECT_EQ(visit->selectedLoyaltyRewardId.value(), std::nullopt);
    EXPECT_EQ(requestsTo("/api/user/orders"), 2);
    EXPECT_TRUE(waitUntil([&] { return requestsTo("/api/user/get-menu") == 2; })) << "the menu of each";
}

// Offline with nothing cached: nothing applied and still loading; the connection's return fetches it.
TEST_F(UserOrderControllerTest, OfflineStartFetchesWhenTheConnectionReturns)
{
    server.reply("GET", QStringLiteral("/api/user/qr-info/tbl_42"), jsonReply(200, tableInfo("r1")));
    goOffline();
    makeVisit();
    await(visit->getQrResponse());
    EXPECT_FALSE(visit->qrResponse.value().has_value());
    EXPECT_TRUE(visit->isLoading.value());
    EXPECT_EQ(requestsTo("/api/user/qr-info/tbl_42"), 0);
    goOnline();
    ASSERT_TRUE(waitUntil([&] { return visit->qrResponse.value().has_value(); }));
    EXPECT_EQ(visit->restaurantId(), QStringLiteral("r1"));
}

// A missing payload is an error the guest sees, and nothing is asked of the backend.
TEST_F(UserOrderControllerTest, NoPayloadSendsNothing)
{
    makeVisit(QString());
    await(visit->getQrResponse());
    EXPECT_FALSE(feedback->messages.isEmpty());
    EXPECT_FALSE(visit->isLoading.value());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UserOrderControllerTest, UnavailableRestaurantNotice)
{
    struct Case {
        const char *availability;
        QString shown; // empty: no notice
    };
    const Case cases[] = {
        {R"(,"availability":{"isAvailable":false})", UserOrderController::defaultUnavailableMessage},
        {R"(,"availability":{"isAvailable":false,"message":"Closed for a private event"})",
         QStringLiteral("Closed for a private event")},
        {R"(,"availability":{"isAvailable":true,"message":"Open"})", QString()},
        {"", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.availability);
        unavailable.clear();
        server.reply("GET", QStringLiteral("/api/user/qr-info/tbl_42"),
                     jsonReply(200, tableInfo("r1", c.availability)));
        if (!visit)
            makeVisit();
        await(visit->refreshQrInfo());
        waitUntil([&] { return visit->qrResponse.value().has_value(); });
        QTest::qWait(10);
        EXPECT_EQ(unavailable, c.shown.isEmpty() ? QStringList{} : QStringList{c.shown});
        EXPECT_FALSE(visit->isRefreshingQrInfo.value());
    }
}

// A failed loyalty request keeps the last status and tells the guest nothing.
TEST_F(UserOrderControllerTest, LoyaltyFailureKeepsTheLastStatus)
{
    server.reply("GET", QStringLiteral("/api/user/qr-info/tbl_42"), jsonReply(200, tableInfo("r1")));
    makeVisit();
    load();
    ASSERT_TRUE(waitUntil([&] { return visit->isLoyaltyEnabled(); }));
    server.reply("GET", QStringLiteral("/api/public/loyalty/status"),
                 jsonReply(500, R"({"message":"down"})"));
    await(visit->loadLoyaltyStatus());
    EXPECT_TRUE(visit->isLoyaltyEnabled());
    EXPECT_TRUE(feedback->messages.isEmpty());
    const auto asked = server.requestsTo(QStringLiteral("/api/public/loyalty/status")).last().query;
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("mobile")), kMobile);
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("restaurantId")), QStringLiteral("r1"));
}

// At start the stored guest fills the fields; a blank stored mobile connects nothing and fills nothing, and
// a stored mobile without a name goes as "Customer".
TEST_F(UserOrderControllerTest, GuestIdentityAtStart)
{
    struct Case {
        QString name, mobile, nameShown, mobileShown;
    };
    const Case cases[] = {
        {QStringLiteral("Asha"), QStringLiteral(" 9876543210 "), QStringLiteral("Asha"),
         QStringLiteral("9876543210")},
        {QString(), QStringLiteral("9876543210"), QStringLiteral("Customer"), QStringLiteral("9876543210")},
        {QStringLiteral("Asha"), QStringLiteral("   "), QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mobile.toStdString());
        StorageService().setUserInfo({c.name, c.mobile});
        makeVisit();
        visit->onReady();
        EXPECT_EQ(visit->nameController.text(), c.nameShown);
        EXPECT_EQ(visit->mobileController.text(), c.mobileShown);
        Get::remove<UserOrderController>(true);
        visit = nullptr;
    }
}

} // namespace
