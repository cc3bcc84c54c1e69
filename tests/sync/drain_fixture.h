/*
 * Drives an OutboxDrain over SyncFixture's client, with a connectivity flag it reads anew at each
 * check and a counter its pass callback raises.
 */
#pragma once
// An outbox drain on the loopback backend of SyncFixture, counting its passes.

#include "support/sync_fixture.h"

#include "support/task_runner.h"
#include "sync/outbox_drain.h"

#include <memory>

class OutboxDrainTest : public SyncFixture
{
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        makeDrain(*client);
    }

    void makeDrain(HttpClient &on)
    {
        drain = std::make_unique<OutboxDrain>(
            on, [this] { return online; },
            [this]() -> QCoro::Task<void> {
                ++passes;
                co_return;
            });
    }

    void runDrain()
    {
        const auto result = runTask(drainTask());
        ASSERT_TRUE(result.finished);
        ASSERT_FALSE(result.error);
    }

    // Yields a bool because runTask stores the value in a std::optional<T>, which cannot be formed
    // for void.
    QCoro::Task<bool> drainTask()
    {
        co_await drain->drain();
        co_return true;
    }

    std::unique_ptr<OutboxDrain> drain;
    bool online = true;
    int passes = 0;
};
