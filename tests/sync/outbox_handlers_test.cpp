/*
 * Runs outbox passes against a scripted server to check how the drain picks a handler by record
 * type. RefundHandler takes the place of a real handler: it posts the record's payload and notes
 * the client ids of what it tried to send and of what was refused. The fixture tests register it
 * in the shared OutboxHandlers instance, queue records, run a pass, then compare the handler's
 * lists with the requests received and the stored record. The last test works on a registry of its
 * own, with neither server nor drain.
 */
#include "drain_fixture.h"

#include "services/network/http_client.h"
#include "sync/outbox_backend.h"
#include "sync/outbox_fields.h"
#include "sync/outbox_handlers.h"

#include <stdexcept>

namespace
{

// A handler for "refund" records that answers as the test tells it and remembers what it saw.
class RefundHandler : public OutboxHandler
{
public:
    QCoro::Task<std::optional<OutboxAccepted>> send(const Json &record, const OutboxBackend &backend) override
    {
        // Noted before the request is awaited, so a record the server refuses is listed here as
        // well: the list counts tries, not successes.
        sent << outboxText(record, "clientId");
        const HttpBody body = outboxPayload(record);
        // client() throws OutboxSessionEnded once the stored token is no longer the checked one,
        // so it is fetched here, right before the request goes out.
        HttpClient &client = backend.client();
        co_await client.send("POST", QStringLiteral("/api/refunds"), body);
        OutboxAccepted accepted;
        accepted.serverId = QStringLiteral("refund-1");
        accepted.logLine = QStringLiteral("refund sent");
        co_return accepted;
    }
    void onRejected(const Json &record) override { rejected << outboxText(record, "clientId"); }
    QCoro::Task<void> afterPass() override
    {
        ++passes;
        co_return;
    }

    QStringList sent;
    QStringList rejected;
    int passes = 0;
};

class OutboxHandlersTest : public OutboxDrainTest
{
protected:
    void SetUp() override
    {
        OutboxDrainTest::SetUp();
        server.reply("PUT", "/api/orders/status/o1", jsonReply(200, R"({})"));
    }

    std::shared_ptr<RefundHandler> registerRefunds()
    {
        auto handler = std::make_shared<RefundHandler>();
        // The drain finds its handlers through this shared instance, so a test has to register
        // before runDrain() for its refunds to be sent.
        OutboxHandlers::instance().add(QStringLiteral("refund"), handler);
        return handler;
    }

    const Json status = {{"orderId", "o1"}, {"status", "ready"}};
};

TEST_F(OutboxHandlersTest, RegisteredTypeIsSentThroughItsHandler)
{
    const auto refunds = registerRefunds();
    server.reply("POST", "/api/refunds", jsonReply(201, R"({})"));
    const QString refund = enqueue("refund", Json{{"amount", 40}});

    runDrain();

    EXPECT_EQ(refunds->sent, QStringList{refund});
    ASSERT_EQ(server.requestsTo("/api/refunds").size(), 1);
    EXPECT_EQ(Json::parse(server.requestsTo("/api/refunds").at(0).body.toStdString()),
              (Json{{"amount", 40}}));
    EXPECT_EQ(statusOf(refund), "synced");
    EXPECT_EQ(record(refund).value("serverId", ""), "refund-1");
    EXPECT_EQ(await(db.getServerId(refund)), QStringLiteral("refund-1"));
    EXPECT_TRUE(log.contains(QStringLiteral("refund sent")));
    EXPECT_EQ(refunds->passes, 1);
}

TEST_F(OutboxHandlersTest, RejectionReachesTheHandlerOfTheType)
{
    const auto refunds = registerRefunds();
    server.reply("POST", "/api/refunds", jsonReply(409, R"({})"));
    const QString refund = enqueue("refund", Json::object());

    runDrain();

    EXPECT_EQ(statusOf(refund), "failed");
    EXPECT_EQ(refunds->rejected, QStringList{refund});
}

// A type nobody serves can never be sent: it fails with its type named (its retry count unchanged, so a
// retry after an update starts afresh), and the records after it still go.
TEST_F(OutboxHandlersTest, UnknownTypeFailsAndThePassGoesOn)
{
    // Queued ahead of the status change, so the change can end as synced only if the pass carries
    // on past the failed record.
    const QString unknown = enqueue("gift_card", Json::object());
    const QString change = enqueue(OutboxType::orderStatus, status);

    runDrain();

    EXPECT_EQ(statusOf(unknown), "failed");
    EXPECT_EQ(record(unknown).value("lastError", ""), "Unknown outbox type: gift_card");
    EXPECT_EQ(record(unknown).value("retryCount", -1), 0);
    EXPECT_EQ(statusOf(change), "synced");
    EXPECT_EQ(server.requestsTo("/api/orders/status/o1").size(), 1);
}

TEST(OutboxHandlers, OneHandlerServesSeveralTypesAndALaterOneReplacesIt)
{
    OutboxHandlers handlers;
    const auto first = std::make_shared<RefundHandler>();
    const auto second = std::make_shared<RefundHandler>();
    handlers.add(QStringLiteral("a"), first);
    handlers.add(QStringLiteral("b"), first);
    handlers.add(QStringLiteral("c"), second);

    EXPECT_EQ(handlers.find(QStringLiteral("b")), first.get());
    EXPECT_EQ(handlers.find(QStringLiteral("d")), nullptr);
    // The first handler is registered under both a and b yet is listed once, and the list follows
    // the order of registration.
    EXPECT_EQ(handlers.all(), (QList<OutboxHandler *>{first.get(), second.get()}));

    handlers.add(QStringLiteral("a"), second);
    EXPECT_EQ(handlers.find(QStringLiteral("a")), second.get());
}

} // namespace
