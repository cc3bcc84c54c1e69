// The drain against a backend behind a proxy and a clock that is moved: an answer that is not the endpoint's
// (an HTML page) leaves the record waiting for the next pass, a record never answered readably is failed
// after a few tries, and the records reach the backend in the order they were made, whatever the clock said
// when they were made.

#include "drain_fixture.h"

namespace
{

// The status is 200, so the code alone would pass for success; what gives the page away is its
// HTML content type and a body that is not JSON.
const ScriptedReply kProxyPage{200,
                               "<html><body>Please log in to the network</body></html>",
                               {{"Content-Type", "text/html; charset=utf-8"}},
                               0,
                               false};
// The text stops inside the _id string, with no closing quote or braces, so it starts like a real
// answer but cannot be parsed.
const ScriptedReply kCutJson{200, R"({"order":{"_id":"sr)", {}, 0, false};

// One endpoint with its bad and its good answer. The payload is not used for manual bills, since
// enqueueBill() builds their content, and NeverReadable leaves the answer empty because it scripts
// its own accepted replies.
struct UnreadableCase {
    const char *name;
    const char *type;
    Json payload;
    QByteArray method;
    QString path;
    ScriptedReply unreadable;
    ScriptedReply answer;
};

class UnreadableAnswer : public OutboxDrainTest, public testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(UnreadableAnswer, LeavesTheRecordWaitingAndTheRetryCarriesTheSameKey)
{
    const UnreadableCase &c = GetParam();
    server.replySequence(c.method, c.path, {c.unreadable, c.answer});
    // The type is a C string, so one side is made a std::string to compare the text; comparing two
    // char pointers would compare addresses.
    const QString id =
        c.type == std::string(OutboxType::manualBilling) ? enqueueBill() : enqueue(c.type, c.payload);

    runDrain();
    EXPECT_EQ(statusOf(id), "pending");
    // An unreadable answer must not use up the record's ordinary retries, so retryCount is still 0
    // while the record waits.
    EXPECT_EQ(record(id).value("retryCount", -1), 0);
    EXPECT_TRUE(logText().contains(QStringLiteral("Outbox will retry (") + id)) << logText().toStdString();

    runDrain();
    EXPECT_EQ(statusOf(id), "synced");
    ASSERT_EQ(server.requestsTo(c.path).size(), 2);
    // The whole bodies are compared, so a bill's idempotency key, which travels inside the body,
    // has to be the same in both requests. A new key on the second try would let the backend book
    // the bill twice.
    EXPECT_EQ(server.requestsTo(c.path).at(0).body, server.requestsTo(c.path).at(1).body);
}

INSTANTIATE_TEST_SUITE_P(
    Outbox, UnreadableAnswer,
    testing::Values(
        UnreadableCase{"BillAnsweredByAProxyPage",
                       OutboxType::manualBilling,
                       {},
                       "POST",
                       "/api/invoices/manual-order",
                       kProxyPage,
                       jsonReply(201, R"({"order":{"_id":"srv-1"}})")},
        UnreadableCase{"BillAnsweredByCutJson",
                       OutboxType::manualBilling,
                       {},
                       "POST",
                       "/api/invoices/manual-order",
                       kCutJson,
                       jsonReply(201, R"({"order":{"_id":"srv-1"}})")},
        UnreadableCase{"StatusAnsweredByAProxyPage", OutboxType::orderStatus,
                       Json{{"orderId", "o1"}, {"status", "ready"}}, "PUT", "/api/orders/status/o1",
                       kProxyPage, jsonReply(200, R"({"success":true})")},
        UnreadableCase{"TableChangeAnsweredByAProxyPage", OutboxType::http,
                       Json{{"method", "PUT"}, {"path", "/api/table/t1"}, {"body", {{"capacity", 4}}}}, "PUT",
                       "/api/table/t1", kProxyPage, jsonReply(200, R"({"success":true})")}),
    [](const auto &info) { return std::string(info.param.name); });

// A bill whose every answer is unreadable (a proxy's page, a number JSON cannot hold) is sent with its key
// until the third such answer fails it; the bills rung after it then go, once each, and a Retry sends it
// again.
class NeverReadable : public OutboxDrainTest, public testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(NeverReadable, FailsTheRecordAfterItsLastTryAndTheBillsBehindItGoOn)
{
    const UnreadableCase &c = GetParam();
    const ScriptedReply accepted = jsonReply(201, R"({"order":{"_id":"srv"}})");
    constexpr int tries = OutboxDrain::unreadableAnswersBeforeFailing;
    // With three tries the script is three unreadable answers and then three accepted ones: for
    // Second, for Third and for the retried Stuck. The replies are handed out in order of arrival,
    // so the test depends on which bill is sent when.
    QList<ScriptedReply> replies(tries, c.unreadable);
    replies << accepted << accepted << accepted;
    server.replySequence(c.method, c.path, replies);
    const QString stuck = enqueueBill("Stuck");
    const QStringList behind{enqueueBill("Second"), enqueueBill("Third")};
    // All the bills go to one path, so they are told apart by the customer name in the body.
    const auto sentTo = [&](const std::string &customer) {
        int sent = 0;
        for (const CapturedRequest &request : server.requestsTo(c.path))
            sent += Json::parse(request.body.toStdString())["user"].value("name", "") == customer;
        return sent;
    };

    // With three tries, passes 1 and 2 leave the bill pending and the pass after the loop fails
    // it. The bills behind must stay unsent until then: one sent earlier would take an unreadable
    // reply meant for Stuck, and the counts below would no longer match.
    for (int pass = 1; pass < tries; ++pass) {
        runDrain();
        EXPECT_EQ(statusOf(stuck), "pending");
    }
    runDrain();
    EXPECT_EQ(statusOf(stuck), "failed");
    EXPECT_EQ(record(stuck).value("lastError", ""), "The server's answer could not be read");
    for (const QString &bill : behind)
        EXPECT_EQ(statusOf(bill), "synced");
    EXPECT_EQ(sentTo("Stuck"), tries);

    // The retry makes the failed bill sendable again, and its fourth request takes the last
    // accepted reply. The counts for the other two must stay at 1, as they are synced already.
    await(db.retryOutbox(stuck));
    runDrain();
    EXPECT_EQ(statusOf(stuck), "synced");
    EXPECT_EQ(sentTo("Stuck"), tries + 1);
    EXPECT_EQ(sentTo("Second"), 1);
    EXPECT_EQ(sentTo("Third"), 1);
}

INSTANTIATE_TEST_SUITE_P(Outbox, NeverReadable,
                         testing::Values(UnreadableCase{"AProxyPage",
                                                        OutboxType::manualBilling,
                                                        {},
                                                        "POST",
                                                        "/api/invoices/manual-order",
                                                        kProxyPage,
                                                        {}},
                                         UnreadableCase{
                                             "AnInfinitePrice",
                                             OutboxType::manualBilling,
                                             {},
                                             "POST",
                                             "/api/invoices/manual-order",
                                             jsonReply(201, R"({"order":{"_id":"srv-1","total":Infinity}})"),
                                             {}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Two bills, the clock moved back an hour between them: bill 1 still reaches the backend first, and a status
// change queued before a newer one is sent before it.
TEST_F(OutboxDrainTest, RecordsReachTheBackendInTheOrderTheyWereMadeWhenTheClockGoesBack)
{
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"srv"}})"));
    server.setFallback(jsonReply(200, R"({"success":true})"));
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    constexpr std::int64_t hour = 60LL * 60 * 1000;
    // Ids are drawn from IdGen in the order of the calls and just createdAt is overwritten, so
    // each record keeps its true place in the making while its time says something else.
    const auto write = [&](const char *type, Json payload, std::int64_t createdAt) {
        OutboxId id = IdGen::next();
        id.createdAt = createdAt;
        await(db.enqueueOutbox(
            makeOutboxRecord(id, QString::fromLatin1(type), QStringLiteral("order"), std::move(payload))));
    };
    write(OutboxType::manualBilling, {{"user", {{"name", "Bill 1"}}}, {"items", Json::array()}}, now);
    // The times from here on contradict the order of the calls. Sorted by createdAt the records
    // would go out as ready (two hours back), Bill 2 (one hour back), preparing (one millisecond
    // later), Bill 1 (now), which would leave the order at preparing instead of ready.
    write(OutboxType::manualBilling, {{"user", {{"name", "Bill 2"}}}, {"items", Json::array()}}, now - hour);
    write(OutboxType::orderStatus, {{"orderId", "o1"}, {"status", "preparing"}}, now - hour + 1);
    write(OutboxType::orderStatus, {{"orderId", "o1"}, {"status", "ready"}}, now - 2 * hour);

    runDrain();

    QStringList sent;
    for (const CapturedRequest &request : server.requests()) {
        const Json body = Json::parse(request.body.toStdString());
        // Bills carry a user object and status changes do not, so both kinds can be read into one
        // list that shows their order across types.
        sent << QString::fromStdString(body.contains("user") ? body["user"].value("name", "")
                                                             : body.value("status", ""));
    }
    EXPECT_EQ(sent, (QStringList{"Bill 1", "Bill 2", "preparing", "ready"}));
}

} // namespace
