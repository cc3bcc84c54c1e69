// The dashboard controller: the inventory totals (cache, then backend) and the once-per-sign-in start by
// role.

#include "dashboard_fixture.h"

#include "services/local_db_service/local_database_service.h"
#include "services/storage_service/storage_service.h"

namespace
{

// Checks where the dashboard's inventory totals come from and which sign-ins start loading them.
// Each case prepares what the controller reads, such as stored data, connection, session and
// scripted reply, and then looks at the totals, the user messages, the sync status or the requests
// that reached the server. Controllers, session and storage are shared through global objects, so
// a case sets the parts it depends on and removes its controller at the end.
const QString kInventory = QStringLiteral("/api/restaurant/inventory/");

class DashboardControllerTest : public DashboardFixture
{
protected:
    DashboardController *registerDashboard()
    {
        dashboard = Get::put(new DashboardController(client.get()), true);
        return dashboard;
    }

    // Set by registerDashboard() and used only until the case calls Get::remove.
    DashboardController *dashboard = nullptr;
};

TEST_F(DashboardControllerTest, InventoryTotalsComeFromTheCacheThenTheBackend)
{
    struct Case {
        const char *name;
        bool cached;
        bool online;
        int serverStatus;
        int shownCategories; // -1: none shown
        bool userTold;
        SyncStatus status;
    };
    // The cache holds 3 categories and the backend answers 7, so the number shown tells its
    // source. The user is told only when there is nothing to show. A backend that fails on a
    // working connection leaves the status offline, while no connection with cached totals leaves
    // it partiallySynced.
    const Case cases[] = {
        {"backend answers", false, true, 200, 7, false, SyncStatus::synced},
        {"cached, backend fails", true, true, 500, 3, false, SyncStatus::offline},
        {"nothing cached, backend fails", false, true, 500, -1, true, SyncStatus::offline},
        {"cached, offline", true, false, 200, 3, false, SyncStatus::partiallySynced},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        await(db.clearAll());
        if (c.cached)
            await(db.saveInventory(Json{{"totalCategories", 3}, {"totalTables", 4}, {"totalMenuItems", 9}}));
        monitor.setKinds({c.online ? QStringLiteral("wifi") : QStringLiteral("none")});
        // Starts each case from the same status, so the one checked below cannot be left over from
        // the case before.
        sync->setStatus(SyncStatus::synced);
        server.reply(
            "GET", kInventory,
            jsonReply(c.serverStatus, R"({"totalCategories":7,"totalTables":2,"totalMenuItems":12})"));
        feedback->errors.clear();
        feedback->messages.clear();
        registerDashboard();

        await(dashboard->fetchInventory());
        const auto shown = dashboard->inventoryData();
        EXPECT_EQ(shown && shown->totalCategories ? *shown->totalCategories : -1, c.shownCategories);
        EXPECT_EQ(!feedback->errors.empty() || !feedback->messages.isEmpty(), c.userTold);
        EXPECT_EQ(sync->status(), c.status);
        // What is stored for the next start: the backend's answer when there was one.
        const auto stored = await(db.getInventory());
        // The stored number must equal the shown one: 7 replaces the cache after an answer, and a
        // failed load leaves the stored 3 untouched.
        EXPECT_EQ(stored ? stored->value("totalCategories", 0) : -1, c.shownCategories);
        Get::remove<DashboardController>(true);
    }
}

TEST_F(DashboardControllerTest, TheStartOfASignInFollowsTheRole)
{
    struct Case {
        const char *role;
        bool customerMode;
        bool totalsLoaded;
    };
    const Case cases[] = {
        {"admin", false, true},
        {"manager", false, true},
        {"waiter", false, true},
        {"admin", true, false},
    };
    // A sign-in on a running program: nothing was stored when the admin home started.
    await(StorageService().setAccessToken(QString()));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.role) + (c.customerMode ? " in customer mode" : ""));
        server.clearRequests();
        registerDashboard();
        signInAs(c.role);
        SessionState::instance().setCustomerMode(c.customerMode);
        dashboard->resetInitialization();
        dashboard->initializeController();
        dashboard->initializeController(); // a second start without a reset does nothing
        // Long enough for the request to arrive, and also for an unwanted second one.
        QTest::qWait(100);

        // A single request after two starts shows that the second was ignored; in customer mode
        // even an admin causes none.
        EXPECT_EQ(requestsTo(kInventory).size(), c.totalsLoaded ? 1 : 0);
        Get::remove<DashboardController>(true);
    }
}

TEST_F(DashboardControllerTest, AStoredSignInStartsTheServicesWhenTheHomeIsRegistered)
{
    struct Case {
        const char *name;
        const char *token;
        const char *knownRole; // nullptr: the stored account is not read yet
        bool totalsLoaded;
    };
    // The stored token decides: an empty one prevents the start even with a known admin, while a
    // token without a known account is enough to start.
    const Case cases[] = {
        {"no stored sign-in", "", "admin", false},
        {"stored, account not read yet", "tok", nullptr, true},
        {"stored admin", "tok", "admin", true},
        {"stored waiter", "tok", "waiter", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        await(StorageService().setAccessToken(QString::fromLatin1(c.token)));
        // Clears the account of the previous case, so that a null role really means an unknown
        // account.
        SessionState::instance().setCurrentUser(std::nullopt);
        if (c.knownRole)
            signInAs(c.knownRole);
        // Token and account have to be in place before this call, because registration itself
        // decides on the start; initializeController() is not called here.
        registerDashboard();
        QTest::qWait(100);

        EXPECT_EQ(dashboard->isInitialized(), c.totalsLoaded);
        EXPECT_EQ(requestsTo(kInventory).size(), c.totalsLoaded ? 1 : 0);
        EXPECT_FALSE(Get::isRegistered<AnalyticsController>()) << "revenue starts with the admin session";
        Get::remove<DashboardController>(true);
    }
    await(StorageService().setAccessToken(QString()));
}

} // namespace
