// A full sync of a signed-in administrator against the demo backend: every data module the program refreshes
// answers there, so a start-up sync ends "synced" with nothing left to retry.

#include "support/sync_fixture.h"

#include "platform/connectivity_monitor.h"
#include "support/fake_backend.h"
#include "support/task_runner.h"
#include "sync/sync_controller.h"

namespace
{

// Gives the sync a bool result to hand to runTask. The test reads only whether the task finished;
// how the sync went is read from the controller afterwards.
QCoro::Task<bool> syncEverything(SyncController &sync)
{
    co_await sync.syncAllData(true);
    co_return true;
}

} // namespace

class SyncOnDemoBackend : public SyncFixture
{
protected:
    void TearDown() override
    {
        // The controller was given plain pointers to the client and the monitor, so it goes before
        // the fixture's own teardown.
        sync.reset();
        SyncFixture::TearDown();
    }

    FakeBackend backend;
    ManualConnectivityMonitor monitor;
    std::unique_ptr<SyncController> sync;
};

TEST_F(SyncOnDemoBackend, EveryModuleAnswersAndTheSyncEndsSynced)
{
    ASSERT_TRUE(backend.start());
    const std::optional<Json> signedIn =
        backend.post(QStringLiteral("/api/auth/login"), Json{{"username", "demo"}, {"password", "demo1234"}});
    ASSERT_TRUE(signedIn && signedIn->contains("token"));
    // Stored before the client is made, so the token is there from its first request.
    storedToken = QString::fromStdString((*signedIn)["token"].get<std::string>());
    client = makeClient(backend.baseUrl());
    SyncController::Options options;
    options.client = client.get();
    options.monitor = &monitor;
    // Every wait ends at once, so pauses cost the test no time.
    options.wait = [](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; };
    sync = std::make_unique<SyncController>(options);
    sync->setModules(appSyncModules(*sync));

    ASSERT_TRUE(runTask(syncEverything(*sync)).finished);
    EXPECT_TRUE(sync->pendingModules().isEmpty()) << sync->pendingModules().join(u',').toStdString();
    EXPECT_EQ(sync->status(), SyncStatus::synced);
    // An empty pending list alone does not show that a module asked; this request does.
    EXPECT_FALSE(
        backend.requests(QStringLiteral("GET"), QStringLiteral("/api/user/feedback/restaurant")).empty());
}
