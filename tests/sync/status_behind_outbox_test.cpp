// A status change of an order whose earlier changes still wait in the outbox goes behind them, never around
// them: set to Preparing offline, then to Ready online, the order ends Ready at the backend.

#include "support/board_fixture.h"

namespace
{

const QString kOrderPath = QStringLiteral("/api/orders/status/o1");

class StatusBehindOutbox : public BoardFixture
{
protected:
    QStringList statusesReceived() const
    {
        QStringList statuses;
        for (const CapturedRequest &request : server.requestsTo(kOrderPath))
            statuses << QString::fromStdString(Json::parse(request.body.toStdString()).value("status", ""));
        return statuses;
    }
};

TEST_F(StatusBehindOutbox, AnOnlineChangeQueuesBehindTheOfflineChangeStillWaiting)
{
    // The backend refuses the first replay with 503, so the offline change is still waiting when the next
    // change is made online.
    server.replySequence(
        "PUT", kOrderPath,
        {jsonReply(503, "{}"), jsonReply(200, R"({"success":true})"), jsonReply(200, R"({"success":true})")});
    goOffline();
    await(board->updateOrderStatus(QStringLiteral("o1"), OrderStatus::preparing));
    await(sync->refreshOutboxCount());
    ASSERT_EQ(sync->pendingOutboxCount(), 1);
    sync->applyConnectivity({QStringLiteral("wifi")});
    ASSERT_TRUE(waitUntil([&] { return statusesReceived().size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return sync->status() != SyncStatus::syncing; }));

    await(board->updateOrderStatus(QStringLiteral("o1"), OrderStatus::ready));
    await(sync->drainOutbox());

    ASSERT_TRUE(waitUntil([&] { return statusesReceived().size() >= 3; }));
    QTest::qWait(50);
    EXPECT_EQ(statusesReceived(), (QStringList{"preparing", "preparing", "ready"}));
}

TEST_F(StatusBehindOutbox, AChangeWithNothingWaitingIsSentAtOnce)
{
    server.reply("PUT", kOrderPath, jsonReply(200, R"({"success":true})"));
    await(board->updateOrderStatus(QStringLiteral("o1"), OrderStatus::ready));
    EXPECT_EQ(statusesReceived(), QStringList{"ready"});
    EXPECT_TRUE(await(db.getPendingOutbox()).isEmpty());
}

} // namespace
