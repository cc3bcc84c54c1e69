// A permission change handed on: the signed-in account and its cached profile take the new permissions at
// once, and a registered staff dashboard reloads its rights.

#include "staff_fixture.h"

#include "core/utils/clock.h"
#include "features/waiter/controller/waiter_dashboard_controller.h"
#include "services/local_db_service/local_database_service.h"

namespace
{

// Checks a change of staff permissions from two sides: for the signed-in account through the
// controller's sync call, and for another account through a full update. Both tests register a
// dashboard whose profile refresh only counts its calls, and read that count just after
// registering, so a reload shows as the count going up by exactly one. The first test then
// compares the session user, the dashboard's rights and the cached profile; the second expects the
// session user to stay as it was.
UserPermissions printOnly()
{
    UserPermissions p;
    // These three are granted by default, so clearing them leaves printInvoice as the one granted
    // right.
    p.manageOrders = false;
    p.editOrder = false;
    p.whatsappInvoice = false;
    return p;
}

WaiterDashboardController *putDashboard(int &refreshes)
{
    return Get::put(new WaiterDashboardController({.refreshProfile = [&refreshes]() -> QCoro::Task<void> {
        ++refreshes;
        co_return;
    }}));
}

} // namespace

using PermissionHandover = StaffFixture;

TEST_F(PermissionHandover, TheSignedInAccountAndItsCachedProfileTakeTheNewPermissions)
{
    signIn("w1", "waiter", R"({"manageOrders":false,"printInvoice":true})");
    const SessionState::User before = *SessionState::instance().currentUser();
    LocalDatabaseService &db = LocalDatabaseService::instance();
    // The restaurant is cached beside the user so that the last checks can tell an updated entry
    // from one rewritten with the user alone.
    await(db.saveUserProfile(Json{{"user", before.toJson()}, {"restaurant", {{"_id", "r1"}}}}));
    const QDateTime now = QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00"), Qt::ISODate);
    // The clock is held at one instant so that updatedAt can be compared for equality.
    AppClock::setNow([now] { return now; });
    int refreshes = 0;
    WaiterDashboardController *dashboard = putDashboard(refreshes);
    const int refreshesAtStart = refreshes;

    await(WaiterManagementController::_syncWaiterPermissionsToOtherControllers("w1", printOnly()));
    AppClock::setNow({});

    SessionState::User after = *SessionState::instance().currentUser();
    EXPECT_EQ(after.permissions, printOnly());
    EXPECT_EQ(after.updatedAt, DateTime(now));
    // The two fields that may differ are put back from the earlier copy, so one comparison covers
    // the rest of the user.
    after.permissions = before.permissions;
    after.updatedAt = before.updatedAt;
    EXPECT_EQ(after, before); // nothing else changed
    EXPECT_EQ(dashboard->permissions(), printOnly());
    const std::optional<Json> cached = await(db.getUserProfile());
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ((*cached)["user"]["permissions"], printOnly().toJson());
    EXPECT_EQ((*cached)["restaurant"]["_id"], "r1");
    EXPECT_TRUE(waitUntil([&] { return refreshes == refreshesAtStart + 1; }));
}

TEST_F(PermissionHandover, AnUpdateOfAnotherAccountLetsTheStaffDashboardReload)
{
    signIn("a1", "admin", R"({"manageOrders":false})"); // the dashboard then registers no module controller
    putController();
    int refreshes = 0;
    putDashboard(refreshes);
    const int refreshesAtStart = refreshes;
    const SessionState::User admin = *SessionState::instance().currentUser();
    server.reply("PUT", QStringLiteral("/api/restaurant/waiters/w1"), jsonReply(200, "{}"));

    EXPECT_TRUE(await(controller->updateWaiter("w1", "Ravi", "9000000002", "", printOnly())));
    EXPECT_TRUE(waitUntil([&] { return refreshes == refreshesAtStart + 1; }));
    EXPECT_EQ(*SessionState::instance().currentUser(), admin); // the signed-in administrator is untouched
    // Two loads are expected, the opening one and the one after the update; the second ends before
    // the fixture removes the controller.
    waitUntil([this] { return listLoads() == 2 && !controller->isLoading(); });
}
