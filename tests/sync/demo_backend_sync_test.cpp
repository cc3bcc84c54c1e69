// A full refresh against the demo backend that `scripts/run --demo` starts: every part the refresh reads is
// served, so a newcomer's sync ends "Synced" with no part left waiting.

#include "support/fake_backend.h"
#include "support/sync_fixture.h"
#include "support/task_runner.h"

#include "platform/connectivity_monitor.h"
#include "sync/sync_controller.h"

namespace
{

class DemoBackendSync : public SyncFixture
{
protected:
    QCoro::Task<bool> refreshAll(SyncController &sync)
    {
        co_await sync.forceSyncAll();
        co_return true;
    }
};

TEST_F(DemoBackendSync, AFullRefreshLeavesNoPartWaiting)
{
    FakeBackend backend;
    ASSERT_TRUE(backend.start());
    storedToken = backend.issueToken();
    ASSERT_FALSE(storedToken->isEmpty());
    auto demo = makeClient(backend.baseUrl());
    ManualConnectivityMonitor monitor;
    SyncController sync({.client = demo.get(),
                         .monitor = &monitor,
                         .wait = [](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; }});
    sync.setModules(appSyncModules(sync));

    const auto result = runTask(refreshAll(sync));
    ASSERT_TRUE(result.finished);

    EXPECT_EQ(sync.pendingModules(), QStringList());
    EXPECT_EQ(sync.shownStatus(), SyncStatus::synced);
    EXPECT_TRUE(sync.lastSyncAt().has_value());
}

} // namespace
