// Writes on a connection that drops, on the wire: a write that is not idempotent reaches the backend once and
// fails as a connection error, where Qt's HTTP layer would send it again by itself; reads and idempotent
// writes keep that re-send. And a plain client that the awaiting coroutine owns goes away safely when its
// transfer time-out ends the request.

#include "modules/network/single_send.h"
#include "services/network/plain_http_client.h"
#include "support/network_fixture.h"
#include "support/task_runner.h"

using namespace std::chrono_literals;

namespace
{

const QString kPath = QStringLiteral("/api/user/place-order");

ScriptedReply dropped()
{
    ScriptedReply reply;
    reply.dropConnection = true;
    return reply;
}

MultipartForm dishForm()
{
    MultipartForm form;
    form.fields = {{"name", "Paneer Tikka"}};
    form.files = {{"images", {"a.jpg", "image/jpeg", "JPEGDATA"}}};
    return form;
}

// The request as a coroutine that owns its plain client, as a caller with a client of its own does: the
// client goes when the coroutine ends.
QCoro::Task<PlainHttpClient::Response> postWithOwnClient(QUrl url, PlainHttpOptions options)
{
    PlainHttpClient http;
    co_return co_await http.postJson(url, R"({"reason":"Water Request"})", options);
}

} // namespace

TEST(SingleSend, IdempotentMethodsAreTheOnesSentTwiceWithoutHarm)
{
    for (const char *method : {"GET", "get", "HEAD", "PUT", "DELETE", "OPTIONS", "TRACE"})
        EXPECT_TRUE(isIdempotentMethod(method)) << method;
    for (const char *method : {"POST", "post", "PATCH", "CONNECT", ""})
        EXPECT_FALSE(isIdempotentMethod(method)) << method;
}

TEST_F(NetworkFixture, AWriteWhoseConnectionDropsReachesTheBackendOnce)
{
    struct Case {
        const char *name;
        QByteArray method;
        HttpBody body;
    };
    const QList<Case> cases = {
        {"POST json", "POST", Json{{"items", Json::array({{{"menuItemId", "m1"}, {"quantity", 1}}})}}},
        {"POST multipart", "POST", dishForm()},
        {"POST without a body", "POST", std::monostate{}},
        {"PATCH json", "PATCH", Json{{"isAvailable", false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        server.replySequence(c.method, kPath, {dropped(), jsonReply(201, R"({"success":true})")});
        const auto result = runTask(client->send(c.method, kPath, c.body));
        // A re-send by the HTTP layer would have reached the backend before the failure was reported.
        EXPECT_EQ(server.requestsTo(kPath).size(), 1);
        const auto *failure = result.errorAs<HttpException>();
        ASSERT_NE(failure, nullptr) << "the second answer came from a silent re-send";
        EXPECT_EQ(failure->kind(), HttpFailureKind::connectionError);
        EXPECT_TRUE(isConnectionLoss(result.error));
    }

    // The plain client's post (the guest's call for the staff) alike.
    server.clearRequests();
    server.replySequence("POST", kPath, {dropped(), jsonReply(200, R"({"success":true})")});
    PlainHttpClient plain;
    const auto posted =
        runTask(plain.postJson(QUrl(server.baseUrl() + kPath), R"({"reason":"Clean Table"})"));
    EXPECT_EQ(server.requestsTo(kPath).size(), 1);
    ASSERT_NE(posted.errorAs<PlainHttpError>(), nullptr) << "the second answer came from a silent re-send";
    EXPECT_EQ(posted.errorAs<PlainHttpError>()->status(), 0);
}

TEST_F(NetworkFixture, ReadsAndIdempotentWritesAreSentAgainAfterADroppedConnection)
{
    for (const QByteArray &method : {QByteArray("GET"), QByteArray("PUT"), QByteArray("DELETE")}) {
        SCOPED_TRACE(method.constData());
        server.clearRequests();
        server.replySequence(method, kPath, {dropped(), jsonReply(200, R"({"ok":true})")});
        const HttpBody body = method == "PUT" ? HttpBody(Json{{"status", "ready"}}) : HttpBody();
        const auto result = runTask(client->send(method, kPath, body));
        ASSERT_TRUE(result.value.has_value()) << (result.error ? "failed" : "never finished");
        EXPECT_EQ(result.value->statusCode, 200);
        const auto sent = server.requestsTo(kPath);
        ASSERT_EQ(sent.size(), 2);
        EXPECT_EQ(sent[1].body, sent[0].body);
    }
}

TEST_F(NetworkFixture, APlainClientItsCallerOwnsGoesSafelyWhenTheTransferTimesOut)
{
    server.setNeverAnswer(true);
    PlainHttpOptions options;
    options.connectTimeout = 3000ms;
    options.transferTimeout = 200ms;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const auto result = runTask(postWithOwnClient(QUrl(server.baseUrl() + kPath), options), 5000);
        ASSERT_TRUE(result.finished);
        const auto *failure = result.errorAs<PlainHttpError>();
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->status(), 0);
        // What the reply and its manager left behind goes in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
    }
    EXPECT_EQ(server.requestsTo(kPath).size(), 3);
}
