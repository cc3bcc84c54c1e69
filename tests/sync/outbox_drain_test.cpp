/*
 * Exercises the outbox drain against a scripted loopback backend: records are queued in the local
 * database, a drain sends them, and the captured requests are compared with the status, retry
 * count and identifier map left behind. Parameterised suites cover the answers to a single record,
 * the answers to a bill, and leftover lock files. The other tests queue several records to check
 * their order, their dependencies and what happens when drains overlap. Replies are scripted
 * before the drain starts. Where a test has to act in the middle of a pass, it delays the reply
 * and waits for the request to arrive first.
 */
#include "drain_fixture.h"
#include "platform/network_module.h"
#include "platform/optional_module.h"

#include "sync/outbox_dependency.h"

#include <QFile>
#include <QTest>

namespace
{

// One record, the reply it gets, and the state expected after one pass. The method and path serve
// twice: they script the reply and are then compared with the captured request. GoogleTest uses
// the name as the test's suffix, so it has to be unique and free of spaces and punctuation.
struct SingleRecordCase {
    const char *name;
    const char *type;
    Json payload;
    QByteArray method;
    QString path;
    ScriptedReply reply;
    std::string status;
    int retryCount;
};

class SingleRecord : public OutboxDrainTest, public testing::WithParamInterface<SingleRecordCase>
{
};

TEST_P(SingleRecord, SendsByTypeAndClassifiesTheAnswer)
{
    const SingleRecordCase &c = GetParam();
    server.reply(c.method, c.path, c.reply);
    const QString id = enqueue(c.type, c.payload);

    runDrain();

    // Fatal on purpose, since the lines below read request 0.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().at(0).method, c.method);
    EXPECT_EQ(server.requests().at(0).path, c.path);
    EXPECT_EQ(statusOf(id), c.status);
    // The default of -1 keeps a record without a retryCount from passing as one with 0 retries.
    EXPECT_EQ(record(id).value("retryCount", -1), c.retryCount);
    // Holds for the pending cases too: a record left waiting does not start another pass within
    // the same drain.
    EXPECT_EQ(passes, 1);
}

// The orderId goes into the path, which is why these records are expected at
// /api/orders/status/o1.
const Json statusPayload = {{"orderId", "o1"}, {"status", "ready"}};

// The retry count rises on a rejection, not on each attempt: 401 and 503 leave the record pending
// at 0, while 404 and 409 fail it at 1. A 404 to a DELETE is the exception and counts as synced,
// because the table to remove is already absent; the same answer to a PUT fails. The lower-case
// "delete" and "patch" in the payloads must reach the backend in upper case.
INSTANTIATE_TEST_SUITE_P(
    Outbox, SingleRecord,
    testing::Values(
        SingleRecordCase{"StatusAccepted", OutboxType::orderStatus, statusPayload, "PUT",
                         "/api/orders/status/o1", jsonReply(200, R"({"success":true})"), "synced", 0},
        SingleRecordCase{"StatusUnauthorisedWaits", OutboxType::orderStatus, statusPayload, "PUT",
                         "/api/orders/status/o1", jsonReply(401, R"({"msg":"No token"})"), "pending", 0},
        SingleRecordCase{"StatusServerErrorWaits", OutboxType::orderStatus, statusPayload, "PUT",
                         "/api/orders/status/o1", jsonReply(503, R"({})"), "pending", 0},
        SingleRecordCase{"StatusNotFoundFails", OutboxType::orderStatus, statusPayload, "PUT",
                         "/api/orders/status/o1", jsonReply(404, R"({})"), "failed", 1},
        SingleRecordCase{"StatusConflictFails", OutboxType::orderStatus, statusPayload, "PUT",
                         "/api/orders/status/o1", jsonReply(409, R"({})"), "failed", 1},
        SingleRecordCase{"DeleteOfUnknownTableCountsAsDone", OutboxType::http,
                         Json{{"method", "delete"}, {"path", "/api/table/t1"}}, "DELETE", "/api/table/t1",
                         jsonReply(404, R"({})"), "synced", 0},
        SingleRecordCase{"PutOfUnknownTableFails", OutboxType::http,
                         Json{{"method", "PUT"}, {"path", "/api/table/t1"}, {"body", {{"capacity", 4}}}},
                         "PUT", "/api/table/t1", jsonReply(404, R"({})"), "failed", 1},
        SingleRecordCase{"PatchAccepted", OutboxType::http,
                         Json{{"method", "patch"},
                              {"path", "/api/menu/m1/availability"},
                              {"body", {{"isAvailable", false}}}},
                         "PATCH", "/api/menu/m1/availability", jsonReply(200, R"({})"), "synced", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OutboxDrainTest, AcceptedBillIsMappedAndLosesItsProvisionalOrder)
{
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"srv-1"}})"));
    const QString bill = enqueueBill();
    // Gives the pass something to remove; without it the empty list checked at the end would prove
    // nothing.
    await(db.saveProvisionalOrder(bill, Json{{"_id", bill.toStdString()}}));

    runDrain();

    const Json sent = Json::parse(server.requests().at(0).body.toStdString());
    // The key is the bill's own local id, so a resend carries the same key as the first attempt.
    EXPECT_EQ(sent.value("idempotencyKey", ""), bill.toStdString());
    EXPECT_EQ(statusOf(bill), "synced");
    EXPECT_EQ(record(bill).value("serverId", ""), "srv-1");
    EXPECT_EQ(await(db.getServerId(bill)), QStringLiteral("srv-1"));
    EXPECT_TRUE(await(db.getProvisionalOrders()).isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("✅ Outbox synced: ") + bill + QStringLiteral(" -> srv-1")));
}

// A 2xx whose body is no answer of the backend (a proxy's page) may mean the bill never reached it: the bill
// stays pending with no server identifier, the pass ends there so nothing made after it goes first, and the
// next pass sends the bill and then what followed.
TEST_F(OutboxDrainTest, BillAnsweredWithAPageThatIsNoAnswerStaysPendingAndHoldsBackWhatFollows)
{
    // One reply for each pass: the HTML page answers the first POST and the JSON naming srv-2
    // answers the second.
    server.replySequence("POST", "/api/invoices/manual-order",
                         {ScriptedReply{200, "<html>ok</html>", {{"Content-Type", "text/html"}}, 0, false},
                          jsonReply(201, R"({"order":{"_id":"srv-2"}})")});
    server.reply("PUT", "/api/orders/status/o1", jsonReply(200, R"({})"));
    const QString bill = enqueueBill();
    const QString later = enqueue(OutboxType::orderStatus, statusPayload);

    runDrain();

    EXPECT_EQ(statusOf(bill), "pending");
    EXPECT_EQ(record(bill).value("retryCount", -1), 0);
    EXPECT_EQ(await(db.getServerId(bill)), std::nullopt);
    EXPECT_EQ(statusOf(later), "pending");
    // The PUT for o1 has a reply scripted and would have succeeded, so its absence shows that the
    // pass stopped at the bill.
    EXPECT_EQ(server.requests().size(), 1);

    runDrain();

    EXPECT_EQ(statusOf(bill), "synced");
    EXPECT_EQ(await(db.getServerId(bill)), QStringLiteral("srv-2"));
    EXPECT_EQ(statusOf(later), "synced");
    QStringList paths;
    for (const CapturedRequest &request : server.requests())
        paths << request.path;
    // Three requests over two passes: the bill, the bill again, and only then the status change.
    EXPECT_EQ(paths, (QStringList{"/api/invoices/manual-order", "/api/invoices/manual-order",
                                  "/api/orders/status/o1"}));
}

// One answer to the bill's POST and what it must leave behind. The expected status is also applied
// to a record queued after the bill.
struct BillAnswerCase {
    const char *name;
    ScriptedReply reply;
    std::string status;              // of the bill after the pass
    std::optional<QString> serverId; // mapped for the bill
};

class BillAnswer : public OutboxDrainTest, public testing::WithParamInterface<BillAnswerCase>
{
};

// Only the created order's id proves that the backend holds the bill. An answer without it is sent again
// (with the same key) and holds back what follows; an answer that names it is accepted however its other
// fields look, since a bill the backend holds must never end failed and be voided.
TEST_P(BillAnswer, OnlyTheCreatedOrdersIdMarksTheBillSynced)
{
    const BillAnswerCase &c = GetParam();
    server.reply("POST", "/api/invoices/manual-order", c.reply);
    server.reply("PUT", "/api/orders/status/o1", jsonReply(200, R"({})"));
    const QString bill = enqueueBill();
    const QString later = enqueue(OutboxType::orderStatus, statusPayload);

    runDrain();

    EXPECT_EQ(statusOf(bill), c.status);
    // Zero in both outcomes: an answer that names no order is not counted as a rejection, so the
    // bill does not move towards "failed".
    EXPECT_EQ(record(bill).value("retryCount", -1), 0);
    EXPECT_EQ(await(db.getServerId(bill)), c.serverId);
    // One expected value fits both records: a pending bill ends the pass before the status change
    // is sent, and a synced bill lets it go on to its scripted 200.
    EXPECT_EQ(statusOf(later), c.status) << "a bill sent again goes before what was made after it";
}

// CutJsonIsSentAgain contains the text s1 but lacks its closing braces, so no id may be taken from
// it. The last two cases give orderNumber as a number and grandTotal as text; the bill must still
// be synced, because order._id can be read. The two raw strings of the last case join into one
// JSON body.
INSTANTIATE_TEST_SUITE_P(
    Outbox, BillAnswer,
    testing::Values(
        BillAnswerCase{"EmptyBodyIsSentAgain", ScriptedReply{201, "", {}, 0, false}, "pending", std::nullopt},
        BillAnswerCase{"SuccessWithoutTheOrderIsSentAgain",
                       jsonReply(200, R"({"success":true,"message":"ok","data":[]})"), "pending",
                       std::nullopt},
        BillAnswerCase{"OrderWithoutAnIdIsSentAgain", jsonReply(201, R"({"order":{"orderNumber":"7"}})"),
                       "pending", std::nullopt},
        BillAnswerCase{"CutJsonIsSentAgain", jsonReply(201, R"({"order":{"_id":"s1")"), "pending",
                       std::nullopt},
        BillAnswerCase{"NumericOrderNumberStillNamesTheOrder",
                       jsonReply(201, R"({"order":{"_id":"s1","orderNumber":1042}})"), "synced",
                       QStringLiteral("s1")},
        BillAnswerCase{"TextTotalStillNamesTheOrder",
                       jsonReply(201, R"({"order":{"_id":"s1","charges":{"grandTotal":"240.00"}},)"
                                      R"("invoice":{"_id":"i1","charges":{"grandTotal":"240.00"}}})"),
                       "synced", QStringLiteral("s1")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OutboxDrainTest, RejectedOrUnreadableRecordsFailAndThePassGoesOn)
{
    server.reply("POST", "/api/invoices/manual-order", jsonReply(400, R"({"message":"bad bill"})"));
    server.reply("PUT", "/api/orders/status/o1", jsonReply(200, R"({})"));
    const QString rejected = enqueueBill();
    // If this record were sent it would get the scripted 400 and fail in the same way, so only the
    // request count at the end shows that it failed before sending.
    const QString unreadable = enqueue(OutboxType::manualBilling, Json{{"items", "not a list"}});
    const QString status = enqueue(OutboxType::orderStatus, statusPayload);

    runDrain();

    EXPECT_EQ(statusOf(rejected), "failed");
    EXPECT_EQ(record(rejected).value("retryCount", -1), 1);
    EXPECT_EQ(statusOf(unreadable), "failed");
    EXPECT_EQ(record(unreadable).value("retryCount", -1), 1);
    EXPECT_EQ(statusOf(status), "synced");
    EXPECT_EQ(server.requestsTo("/api/invoices/manual-order").size(), 1); // the unreadable one is never sent
}

TEST_F(OutboxDrainTest, NoAnswerStopsThePassAndKeepsEveryRecord)
{
    HttpClient::Options quick;
    // Bounds the timeout round, where the server stays silent and the wait for an answer ends only
    // at this limit.
    quick.receiveTimeout = std::chrono::milliseconds(300);
    enum class Silence { timeout, refused, noNetworkModule };
    for (const Silence silence : {Silence::timeout, Silence::refused, Silence::noNetworkModule}) {
        // Adds 0, 1 or 2 to a failure message, for timeout, refused and noNetworkModule in the
        // order of the enum.
        SCOPED_TRACE(static_cast<int>(silence));
        // Called in every round, so that the silence of the first round is switched off again for
        // the later ones.
        server.setNeverAnswer(silence == Silence::timeout);
        OptionalModule::setWithheld(QString::fromLatin1(NetworkModule::kName),
                                    silence == Silence::noNetworkModule);
        // Only the refused round uses a closed port. The noNetworkModule round keeps the working
        // server address, so the withheld module is the one thing that can stop its request.
        auto other = makeClient(silence == Silence::refused
                                    ? QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::closedPort())
                                    : server.baseUrl(),
                                quick);
        makeDrain(*other);
        const QString first = enqueue(OutboxType::orderStatus, statusPayload);
        const QString second = enqueue(OutboxType::orderStatus, statusPayload);

        runDrain();
        // Restored before the checks. The flag is set through a static call and does not belong to
        // this fixture. A fatal failure inside runDrain returns from that method only, so this
        // line still runs.
        OptionalModule::setWithheld(QString::fromLatin1(NetworkModule::kName), false);

        EXPECT_EQ(statusOf(first), "pending");
        EXPECT_EQ(record(first).value("retryCount", -1), 0);
        EXPECT_EQ(statusOf(second), "pending");
        EXPECT_TRUE(logText().contains(QStringLiteral("🔁 Outbox will retry (") + first));
        // Takes this round's records out of the queue. Left pending, they would come before the
        // next round's records, and that pass would stop at an old one and log its id instead of
        // the new `first`.
        await(db.voidOutbox(first));
        await(db.voidOutbox(second));
        // The drain was built on `other`, which is destroyed at the end of this round, while the
        // member `drain` would live on. It is dropped while its client still exists.
        drain.reset();
    }
}

TEST_F(OutboxDrainTest, AnotherRestaurantsRecordsWaitForItsSignIn)
{
    // The order of the three steps matters: the bill is queued while r1 is signed in, and r2 signs
    // in before the drain runs.
    await(db.saveUserProfile(Json{{"user", {{"_id", "u1"}, {"restaurantId", "r1"}}}}));
    const QString bill = enqueueBill();
    await(db.saveUserProfile(Json{{"user", {{"_id", "u2"}, {"restaurantId", "r2"}}}}));

    runDrain();

    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(statusOf(bill), "pending");
    EXPECT_FALSE(await(db.getOutboxStatusByClient()).contains(bill)) << "not the signed-in restaurant's";

    // A different user, u3, of the same restaurant r1: the record becomes visible again because it
    // belongs to the restaurantId and not to the user who queued it.
    await(db.saveUserProfile(Json{{"user", {{"_id", "u3"}, {"restaurantId", "r1"}}}}));
    EXPECT_EQ(await(db.getOutboxStatusByClient()).value(bill), "pending");
}

// --- Dependencies ---

TEST_F(OutboxDrainTest, StatusChangeOfAnOfflineBillUsesTheServerIdentifier)
{
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"srv-9"}})"));
    server.reply("PUT", "/api/orders/status/srv-9", jsonReply(200, R"({})"));
    const QString bill = enqueueBill();
    // The last argument makes this record depend on the bill. Its orderId is still the local id,
    // so srv-9 has to take its place before the path is built.
    const QString change =
        enqueue(OutboxType::orderStatus, Json{{"orderId", bill.toStdString()}, {"status", "ready"}}, bill);

    runDrain();

    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(1).path, QStringLiteral("/api/orders/status/srv-9"));
    // Compares the whole body: the orderId is no longer in it, and the key is the bill's local id,
    // not srv-9.
    EXPECT_EQ(Json::parse(server.requests().at(1).body.toStdString()),
              (Json{{"status", "ready"}, {"idempotencyKey", bill.toStdString()}}));
    EXPECT_EQ(statusOf(change), "synced");
}

TEST_F(OutboxDrainTest, DependantOfARejectedBillFailsInTheSamePass)
{
    // A 400 is final for the bill. The change comes later in the queue, so the same pass already
    // finds the bill failed when it gets there.
    server.reply("POST", "/api/invoices/manual-order", jsonReply(400, R"({})"));
    const QString bill = enqueueBill();
    const QString change =
        enqueue(OutboxType::orderStatus, Json{{"orderId", bill.toStdString()}, {"status", "ready"}}, bill);

    runDrain();

    EXPECT_EQ(record(bill).value("retryCount", -1), 1);
    EXPECT_EQ(statusOf(change), "failed");
    EXPECT_EQ(record(change).value("lastError", ""), "Order create never synced");
    // The one request is the bill's POST; the change fails locally, with no server id to address.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(OutboxDrainTest, DependantWaitsBehindABillThatWillBeRetried)
{
    // Unlike a 400, a 503 leaves open whether the bill will be accepted later, so the change has
    // to stay pending and not fail.
    server.reply("POST", "/api/invoices/manual-order", jsonReply(503, R"({})"));
    const QString bill = enqueueBill();
    const QString change =
        enqueue(OutboxType::orderStatus, Json{{"orderId", bill.toStdString()}, {"status", "ready"}}, bill);

    runDrain();

    EXPECT_EQ(statusOf(bill), "pending");
    EXPECT_EQ(statusOf(change), "pending");
    EXPECT_EQ(server.requests().size(), 1);
}

// A bill kept as synced without the backend's order id (as earlier versions stored an answer without one)
// can never give its dependants an address.
TEST_F(OutboxDrainTest, DependantOfABillSyncedWithoutAnIdFailsAtOnce)
{
    const QString bill = enqueueBill();
    // Sets the status directly with an empty update, so the bill counts as synced while no server
    // id is stored for it.
    await(db.updateOutbox(bill, QStringLiteral("synced"), OutboxUpdate{}));
    const QString edit =
        enqueue(OutboxType::http,
                Json{{"method", "PUT"}, {"path", "/api/invoices/{id}"}, {"body", {{"note", "x"}}}}, bill);

    runDrain();

    EXPECT_EQ(statusOf(edit), "failed");
    EXPECT_EQ(record(edit).value("lastError", ""), "Order create synced without an order id");
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(OutboxDrainTest, HttpPathTakesTheResolvedIdentifierAsOneSegment)
{
    // The bill and its mapping are written straight to the database, already synced, so the edit
    // is the only record left to send.
    await(db.enqueueOutbox(Json{{"clientId", "dev-bill"}, {"type", "manual_billing"}, {"status", "synced"}}));
    // The slash is what is tested: a/b has to go out as a%2Fb. Put in unescaped it would give
    // /api/invoices/a/b, a different path with one more segment.
    await(db.putIdMap(QStringLiteral("dev-bill"), QStringLiteral("a/b")));
    server.reply("PUT", "/api/invoices/a%2Fb", jsonReply(200, R"({})"));
    const QString edit = enqueue(
        OutboxType::http, Json{{"method", "PUT"}, {"path", "/api/invoices/{id}"}, {"body", {{"note", "x"}}}},
        QStringLiteral("dev-bill"));

    runDrain();

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().at(0).path, QStringLiteral("/api/invoices/a%2Fb"));
    EXPECT_EQ(statusOf(edit), "synced");
}

// An edit of a bill's invoice waits for the bill and goes to the invoice the backend made for it, not the
// order.
TEST_F(OutboxDrainTest, EditOfAnOfflineBillsInvoiceAddressesThatInvoice)
{
    // Names two ids, so the test can tell which one fills {id} in the edit's path.
    server.reply("POST", "/api/invoices/manual-order",
                 jsonReply(201, R"({"order":{"_id":"srv-order"},"invoice":{"_id":"srv-invoice"}})"));
    server.reply("PUT", "/api/invoices/srv-invoice", jsonReply(200, R"({})"));
    const QString bill = enqueueBill();
    // The key asks for the bill's invoice. Depending on the plain bill id would resolve to the
    // order, as it does for a status change.
    const QString edit = enqueue(
        OutboxType::http, Json{{"method", "PUT"}, {"path", "/api/invoices/{id}"}, {"body", {{"note", "x"}}}},
        outboxDependencyKey(bill, QStringLiteral("invoice")));

    runDrain();

    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(1).path, QStringLiteral("/api/invoices/srv-invoice"));
    EXPECT_EQ(statusOf(edit), "synced");
    // The plain bill id still maps to the order; the invoice's id has not replaced it.
    EXPECT_EQ(await(db.getServerId(bill)), QStringLiteral("srv-order"));
}

TEST_F(OutboxDrainTest, EditOfABillsInvoiceFailsWhenTheBillSyncedWithoutOne)
{
    // The answer names an order but no invoice. The order's id must not be used instead, so the
    // edit fails without a request to /api/invoices/srv-order.
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"srv-order"}})"));
    const QString bill = enqueueBill();
    const QString edit = enqueue(
        OutboxType::http, Json{{"method", "PUT"}, {"path", "/api/invoices/{id}"}, {"body", {{"note", "x"}}}},
        outboxDependencyKey(bill, QStringLiteral("invoice")));

    runDrain();

    EXPECT_EQ(statusOf(bill), "synced");
    EXPECT_EQ(statusOf(edit), "failed");
    EXPECT_EQ(server.requests().size(), 1);
}

// --- One drain at a time ---

TEST_F(OutboxDrainTest, ACallDuringAPassRunsOneMorePassAndWaitsForIt)
{
    ScriptedReply slow = jsonReply(201, R"({"order":{"_id":"s"}})");
    // Keeps the first pass open long enough for the second bill to be queued and the second call
    // to be made while the reply is outstanding.
    slow.delayMs = 300;
    server.reply("POST", "/api/invoices/manual-order", slow);
    const QString first = enqueueBill("A");
    // A QCoro task starts running when it is called, not when it is awaited. The wait below turns
    // the event loop until the POST has arrived, which proves that the pass has begun.
    auto running = drainTask();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));

    const QString second = enqueueBill("B"); // written during the pass: left for the next one
    const auto joined = runTask(drainTask());
    const auto firstDone = runTask(std::move(running));

    EXPECT_TRUE(joined.finished && firstDone.finished);
    EXPECT_EQ(statusOf(first), "synced");
    EXPECT_EQ(statusOf(second), "synced");
    EXPECT_EQ(server.requests().size(), 2);
    // The first pass sends A; the one requested by the second call sends B.
    EXPECT_EQ(passes, 2);
}

TEST_F(OutboxDrainTest, GoingOfflineEndsTheDrainAfterThePass)
{
    ScriptedReply slow = jsonReply(201, R"({"order":{"_id":"s"}})");
    slow.delayMs = 200;
    server.reply("POST", "/api/invoices/manual-order", slow);
    enqueueBill("A");
    auto running = drainTask();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));
    const QString later = enqueueBill("B");
    // Asks for a further pass while still online, so that going offline is the only reason for it
    // not to run.
    auto joined = drainTask();
    // Changed while A's reply is still outstanding. The pass in progress is allowed to finish, but
    // the requested one must not start, so B stays pending.
    online = false;

    runTask(std::move(running));
    runTask(std::move(joined));

    EXPECT_EQ(passes, 1);
    EXPECT_EQ(statusOf(later), "pending");
}

TEST_F(OutboxDrainTest, TwoCallersShareOneDrain)
{
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"s"}})"));
    const QString bill = enqueueBill();

    auto a = drainTask();
    // Called straight after the first, without the test turning the event loop in between. Only
    // the POSTs are counted: a further pass would be harmless, as it would find the bill already
    // synced.
    auto b = drainTask();
    const auto ra = runTask(std::move(a));
    const auto rb = runTask(std::move(b));

    EXPECT_TRUE(ra.finished && rb.finished);
    EXPECT_EQ(server.requestsTo("/api/invoices/manual-order").size(), 1);
    EXPECT_EQ(statusOf(bill), "synced");
}

// Two copies of the program share the database: their drains take turns, so a record is sent once.
TEST_F(OutboxDrainTest, DrainsOfTwoCopiesTakeTurnsAndSendEachRecordOnce)
{
    ScriptedReply slow = jsonReply(201, R"({"order":{"_id":"s"}})");
    // Leaves the first drain's request unanswered while the second drain starts, so that the two
    // really overlap.
    slow.delayMs = 200;
    server.reply("POST", "/api/invoices/manual-order", slow);
    const QString bill = enqueueBill();
    // Plays the second copy: a separate object with the same client and database. Its last
    // argument is empty, so its passes are not added to `passes`.
    OutboxDrain otherCopy(*client, [] { return true; }, {});

    auto mine = drainTask();
    // The drain is a parameter and not a capture because captures live in the temporary lambda,
    // which is gone by the time the coroutine resumes, while parameters are kept in the
    // coroutine's frame. As it is a reference, otherCopy must outlive the task.
    auto theirs = [](OutboxDrain &drain) -> QCoro::Task<bool> {
        co_await drain.drain();
        co_return true;
    }(otherCopy);
    const auto mineDone = runTask(std::move(mine));
    const auto theirsDone = runTask(std::move(theirs));

    EXPECT_TRUE(mineDone.finished && theirsDone.finished);
    EXPECT_EQ(server.requestsTo("/api/invoices/manual-order").size(), 1);
    EXPECT_EQ(statusOf(bill), "synced");
}

// A drain lock file left behind by a copy that is gone (empty after a power cut, copied from another
// machine) holds no drain: every bill is sent, once.
class LeftDrainLock : public OutboxDrainTest,
                      public testing::WithParamInterface<std::pair<const char *, QByteArray>>
{
};

TEST_P(LeftDrainLock, HoldsNoDrain)
{
    await(db.open()); // its folder made
    // The name has to match the lock file the drain uses; under another name the file would be
    // ignored and the test would pass without checking anything.
    QFile left(db.filePath() + ".drain.lock");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(GetParam().second);
    left.close();
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"s"}})"));
    const QStringList bills{enqueueBill(), enqueueBill()};

    runDrain();

    for (const QString &bill : bills)
        EXPECT_EQ(statusOf(bill), "synced");
    // Two bills, two POSTs: fewer would mean that the old file held the drain back, more that a
    // bill was sent twice.
    EXPECT_EQ(server.requestsTo("/api/invoices/manual-order").size(), 2);
}

// The first part of each pair names the test and the second is written to the lock file as it
// stands, with {} giving an empty file.
INSTANTIATE_TEST_SUITE_P(Outbox, LeftDrainLock,
                         testing::Values(std::pair<const char *, QByteArray>{"Empty", {}},
                                         std::pair<const char *, QByteArray>{"AnotherMachines",
                                                                             "4242\nkudelo\nother-till\n"}),
                         [](const auto &info) { return std::string(info.param.first); });

} // namespace
