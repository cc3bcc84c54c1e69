// The raw REST client against a loopback backend: headers, the silent re-login, time-outs, failures, logs.

#include "modules/network/qt_http_exchange.h"
#include "services/network/plain_http_client.h"
#include "support/network_fixture.h"
#include "support/task_runner.h"
#include "sync/sync_failures.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

using namespace std::chrono_literals;

namespace
{

// Runs the REST client against a scripted loopback server and judges each exchange from both ends:
// what the awaiting caller receives, and which requests the server captured. A test scripts its
// replies first, sets the shared `storedToken` or the re-login hook, then drives the `send`
// coroutine with `runTask` and inspects the value or the typed error in the result. The re-login
// tests nest a second `send` on the same client inside the hook, so the hook, the stored token and
// the log are touched while the outer request is still pending. Tests about limits build their own
// client with short time-outs or a small cap, and compare the failure kind to tell which limit ran
// out.
const QByteArray kInvalidToken = R"({"msg":"Token is not valid"})";

// The plain text type matters: a 200 with this reply must succeed without any parsed JSON, and a
// 401 with it must not count as the invalid-token answer. The fourth value is the delay in
// milliseconds.
ScriptedReply textReply(int status, const QByteArray &body)
{
    return ScriptedReply{status, body, {{"Content-Type", "text/plain"}}, 0, false};
}

// Two fields and two files make four parts, in this order on the wire. The upload tests rely on
// that count and on the positions 0 to 3.
MultipartForm sampleForm()
{
    MultipartForm form;
    form.fields = {{"name", "Paneer Tikka"}, {"isAvailable", "false"}};
    // Both files share one part name, so the receiver tells them apart by position and file name.
    // A form kept as a map would lose one of them.
    form.files = {{"images", {"a.jpg", "image/jpeg", "JPEGDATA"}},
                  {"images", {"b.jpg", "image/jpeg", "MORE"}}};
    return form;
}

// A transport whose connections never come up, like a host that cannot be reached.
class StalledReply : public QNetworkReply
{
public:
    // Fills in what a manager's own reply would carry, then emits nothing. The reply therefore
    // stays unfinished until somebody calls `abort()`, which is what leaves the client's connect
    // limit to end the request.
    StalledReply(const QNetworkRequest &request, QNetworkAccessManager::Operation operation, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        // A reply is a `QIODevice`, and Qt refuses reads on a device that is not open.
        open(QIODevice::ReadOnly);
    }
    void abort() override
    {
        // A second abort must stay silent, otherwise listeners would see `finished` twice for one
        // reply.
        if (isFinished())
            return;
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        // Error and finished state are set before the signals go out, because directly connected
        // slots run inside the emit and may query the reply or call `abort()` again.
        setFinished(true);
        Q_EMIT errorOccurred(OperationCanceledError);
        Q_EMIT finished();
    }

protected:
    // There are never any bytes to hand out; -1 tells `QIODevice` that nothing can be read.
    qint64 readData(char *, qint64) override { return -1; }
};

// Hands out stalled replies in place of real ones, so no socket is opened and the outcome does not
// depend on how the machine's network treats an unreachable address.
class UnreachableHostManager : public QNetworkAccessManager
{
protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *) override
    {
        // The manager becomes the parent, so a reply nobody deleted earlier goes away with it.
        return new StalledReply(request, operation, this);
    }
};

} // namespace

// ---- request stage: headers ------------------------------------------------------------------------

struct HeaderCase {
    const char *name;
    // No value means nothing is stored, while an empty string is a stored but empty token. The
    // first two rows expect both to send no header.
    std::optional<QString> token;
    QByteArray method;
    HttpBody body;
    QByteArray authorization; // empty: no header at all
};

// Sends one request per row and compares the captured headers and body. The branches follow the
// body's variant: JSON, multipart form, or none.
TEST_F(NetworkFixture, RequestStageSetsBearerAndContentType)
{
    const QList<HeaderCase> cases = {
        {"no token, GET", std::nullopt, "GET", std::monostate{}, {}},
        {"empty token, POST json", QString(), "POST", Json{{"a", 1}}, {}},
        {"token, DELETE", QStringLiteral("tok-1"), "DELETE", std::monostate{}, "Bearer tok-1"},
        {"token, PATCH json", QStringLiteral("tok-2"), "PATCH", Json{{"isAvailable", true}}, "Bearer tok-2"},
        {"token, multipart", QStringLiteral("tok-3"), "POST", sampleForm(), "Bearer tok-3"},
    };
    for (const HeaderCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the count of one request below would include those of earlier rows.
        server.clearRequests();
        server.reply(c.method, "/api/x", jsonReply(200, "{}"));
        storedToken = c.token;
        const auto result = runTask(client->send(c.method, "/api/x", c.body));
        ASSERT_TRUE(result.value.has_value());
        // Stops the test before `first()` is called on an empty list.
        ASSERT_EQ(server.requests().size(), 1);
        const CapturedRequest &sent = server.requests().first();
        EXPECT_EQ(sent.method, c.method);
        // Presence is checked apart from the value, since comparing with an empty string alone
        // would not tell a missing header from an empty one.
        EXPECT_EQ(sent.hasHeader("Authorization"), !c.authorization.isEmpty());
        EXPECT_EQ(sent.header("Authorization"), c.authorization);
        if (const auto *json = std::get_if<Json>(&c.body)) {
            EXPECT_EQ(sent.header("Content-Type"), "application/json");
            // Compared as parsed JSON, so spacing in the sent text does not matter.
            EXPECT_EQ(Json::parse(sent.body.toStdString()), *json);
        } else if (std::holds_alternative<MultipartForm>(c.body)) {
            // Only the prefix is fixed; the boundary text after it may differ from request to
            // request.
            EXPECT_TRUE(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));
            // Two fields plus two files. It must be an ASSERT, because the lines below index up to
            // 3.
            ASSERT_EQ(sent.parts.size(), 4);
            EXPECT_EQ(sent.parts[0].name, "name");
            EXPECT_EQ(sent.parts[0].body, "Paneer Tikka");
            EXPECT_EQ(sent.parts[1].body, "false");
            EXPECT_EQ(sent.parts[2].name, "images");
            EXPECT_EQ(sent.parts[2].fileName, "a.jpg");
            EXPECT_EQ(sent.parts[2].contentType, "image/jpeg");
            EXPECT_EQ(sent.parts[2].body, "JPEGDATA");
            EXPECT_EQ(sent.parts[3].fileName, "b.jpg");
        } else {
            // A request without a body still announces JSON, so GET and DELETE carry this header
            // too.
            EXPECT_EQ(sent.header("Content-Type"), "application/json");
            EXPECT_TRUE(sent.body.isEmpty());
        }
    }
}

// Changes the stored token between sends on one client: first, second, then none. A client that
// kept the token from its construction or its first request would fail on the second header.
TEST_F(NetworkFixture, TokenIsReadAfreshForEveryRequest)
{
    server.reply("GET", "/api/auth/me", jsonReply(200, "{}"));
    storedToken = QStringLiteral("first");
    runTask(client->send("GET", "/api/auth/me"));
    storedToken = QStringLiteral("second");
    runTask(client->send("GET", "/api/auth/me"));
    // Removing the token must drop the header altogether, not leave the last value in use.
    storedToken.reset();
    runTask(client->send("GET", "/api/auth/me"));
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests()[0].header("Authorization"), "Bearer first");
    EXPECT_EQ(server.requests()[1].header("Authorization"), "Bearer second");
    EXPECT_FALSE(server.requests()[2].hasHeader("Authorization"));
}

TEST_F(NetworkFixture, QueryValuesAndAbsoluteUrlsReachTheServerUnchanged)
{
    server.reply("GET", "/api/public/loyalty/my", jsonReply(200, "{}"));
    // The value holds characters with a meaning in a query. Sent unescaped, the `&` would end the
    // value at "+91 98765" and create a second item x=1, which the last check rules out.
    const QueryItems query = {{"mobile", "+91 98765&x=1"}, {"page", "2"}};
    // The path is already a full address, so the client must not put its base address in front of
    // it. The empty braces are the body, which comes before the query.
    runTask(client->send("GET", server.baseUrl() + "/api/public/loyalty/my", {}, query));
    ASSERT_EQ(server.requests().size(), 1);
    const QUrlQuery &sent = server.requests().first().query;
    // Full decoding is asked for because the default form may leave some escapes, such as that of
    // `&`, in place.
    EXPECT_EQ(sent.queryItemValue("mobile", QUrl::FullyDecoded), "+91 98765&x=1");
    EXPECT_EQ(sent.queryItemValue("page"), "2");
    EXPECT_FALSE(sent.hasQueryItem("x"));
}

// Shows both sides of the status check: a 404 becomes an exception that still carries its status
// and parsed body, while a 200 is a success even when its body is not JSON.
TEST_F(NetworkFixture, StatusOutsideSuccessRangeFailsWithTheAnswer)
{
    server.reply("GET", "/api/orders", jsonReply(404, R"({"message":"No order"})"));
    server.reply("GET", "/api/text", textReply(200, "plain words"));
    const auto failed = runTask(client->send("GET", "/api/orders"));
    const auto *failure = failed.errorAs<HttpException>();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->kind(), HttpFailureKind::badResponse);
    ASSERT_TRUE(failure->response().has_value());
    EXPECT_EQ(failure->response()->statusCode, 404);
    ASSERT_TRUE(failure->response()->json.has_value());
    EXPECT_EQ(failure->response()->json->toJson(), Json::parse(R"({"message":"No order"})"));

    const auto text = runTask(client->send("GET", "/api/text"));
    ASSERT_TRUE(text.value.has_value());
    EXPECT_FALSE(text.value->json.has_value());
    EXPECT_EQ(text.value->text(), "plain words");
}

// ---- error stage: the silent re-login ----------------------------------------------------------------

enum class ReloginBehaviour { notInstalled, noCredentials, signIn };

// One row scripts the answers of both endpoints and the kind of hook, then states which answer the
// caller ends up with and how often the hook and the orders endpoint were reached.
struct ReloginCase {
    const char *name;
    QList<ScriptedReply> ordersReplies;
    ReloginBehaviour relogin;
    ScriptedReply signInReply;
    int expectedStatus; // of the answer, or of the failure the caller receives
    // A piece of text that tells the answers apart. Both 401 replies look alike but for their
    // attempt number, so this shows whether the caller got the first or the second.
    QByteArray expectedBodyMarker;
    int expectedRelogins;
    // One when the first answer stands, two when the request was sent again after a sign-in.
    int expectedOrdersRequests;
};

// Traced for the first row: the request goes out with "stale", gets the 401 with attempt 1, the
// hook signs in and stores "fresh", and the request goes out again and gets the 200 with attempt
// 2. That makes one re-login and two order requests.
TEST_F(NetworkFixture, InvalidTokenTriggersOneSilentRelogin)
{
    const ScriptedReply ok = jsonReply(200, R"({"orders":[],"attempt":2})");
    const ScriptedReply first = jsonReply(401, R"({"msg":"Token is not valid","attempt":1})");
    const ScriptedReply again = jsonReply(401, R"({"msg":"Token is not valid","attempt":2})");
    const ScriptedReply signedIn = jsonReply(200, R"({"token":"fresh"})");
    // A re-login needs status 401, JSON, and exactly this text under `msg`; the rows with another
    // key, other case or plain text expect no hook call. When the re-login gives no usable token
    // the caller gets the first 401, and when the second try fails it gets the second 401 with no
    // further re-login.
    const QList<ReloginCase> cases = {
        {"re-login succeeds", {first, ok}, ReloginBehaviour::signIn, signedIn, 200, "\"attempt\":2", 1, 2},
        {"re-sent request fails again",
         {first, again},
         ReloginBehaviour::signIn,
         signedIn,
         401,
         "\"attempt\":2",
         1,
         2},
        {"message instead of msg",
         {jsonReply(401, R"({"message":"Token is not valid"})"), ok},
         ReloginBehaviour::signIn,
         signedIn,
         401,
         "message",
         0,
         1},
        {"msg in other case",
         {jsonReply(401, R"({"msg":"token is not valid"})"), ok},
         ReloginBehaviour::signIn,
         signedIn,
         401,
         "token is",
         0,
         1},
        {"text body",
         {textReply(401, "Token is not valid"), ok},
         ReloginBehaviour::signIn,
         signedIn,
         401,
         "Token is not valid",
         0,
         1},
        {"no stored credentials",
         {first, ok},
         ReloginBehaviour::noCredentials,
         signedIn,
         401,
         "\"attempt\":1",
         1,
         1},
        {"re-login sign-in refused",
         {first, ok},
         ReloginBehaviour::signIn,
         jsonReply(401, kInvalidToken),
         401,
         "\"attempt\":1",
         1,
         1},
        {"re-login yields an empty token",
         {first, ok},
         ReloginBehaviour::signIn,
         jsonReply(200, R"({"token":""})"),
         401,
         "\"attempt\":1",
         1,
         1},
        {"no sign-in controller",
         {first, ok},
         ReloginBehaviour::notInstalled,
         signedIn,
         401,
         "\"attempt\":1",
         0,
         1},
    };
    for (const ReloginCase &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        // Rows that send only one order request leave their second scripted reply unused, and it
        // must not answer the next row.
        server.clearScripts();
        server.replySequence("GET", "/api/orders", c.ordersReplies);
        server.reply("POST", "/api/auth/login", c.signInReply);
        storedToken = QStringLiteral("stale");
        log.clear();
        int relogins = 0;
        // Drops the hook of the previous row, whose captured counter no longer exists. For
        // `notInstalled` this is also the whole setup, and as that row comes last, no such
        // reference outlives the loop.
        SessionHooks::setRelogin({});
        if (c.relogin == ReloginBehaviour::noCredentials) {
            SessionHooks::setRelogin([&relogins]() -> QCoro::Task<std::optional<QString>> {
                ++relogins;
                co_return std::nullopt;
            });
        } else if (c.relogin == ReloginBehaviour::signIn) {
            // Signs in through the same client whose request is waiting for the hook, so `send`
            // must cope with being entered again before the outer call is done.
            SessionHooks::setRelogin([this, &relogins]() -> QCoro::Task<std::optional<QString>> {
                ++relogins;
                // Declared outside the `try` because the token is read from it afterwards.
                HttpResponse answer;
                // Built before the co_await: GCC 12 mis-compiles brace lists inside co_await expressions.
                Json credentials = Json::object();
                credentials["username"] = "owner";
                credentials["password"] = "hunter2";
                try {
                    // In the refused row this gets a 401 with the very message that starts a
                    // re-login. The expected count of one means that a failed sign-in does not
                    // call the hook again.
                    answer = co_await client->send("POST", HttpClient::kSignInPath, std::move(credentials));
                } catch (const HttpException &) {
                    // A failed sign-in is reported as no token, so the caller sees the first 401
                    // and not the error of the sign-in.
                    co_return std::nullopt;
                }
                // The token is stored before the hook returns, because the request sent again must
                // already find it. In the empty-token row this returns an empty string, not
                // `nullopt`, and the client must still not send the request again.
                storedToken =
                    QString::fromStdString(std::string(answer.json->root().member("token")->string()));
                co_return storedToken;
            });
        }

        const auto result = runTask(client->send("GET", "/api/orders"));
        ASSERT_TRUE(result.finished);
        // Takes the answer from the value or from the exception, so the same checks serve rows
        // that succeed and rows that fail. The pointer leads into `result` and is valid only for
        // this pass.
        const HttpResponse *answer = result.value ? &*result.value : nullptr;
        if (!answer) {
            const auto *failure = result.errorAs<HttpException>();
            ASSERT_NE(failure, nullptr);
            ASSERT_TRUE(failure->response().has_value());
            answer = &*failure->response();
        }
        EXPECT_EQ(answer->statusCode, c.expectedStatus);
        EXPECT_TRUE(answer->body.contains(c.expectedBodyMarker)) << answer->body.toStdString();
        EXPECT_EQ(result.value.has_value(), c.expectedStatus == 200);
        EXPECT_EQ(relogins, c.expectedRelogins);
        const auto orders = server.requestsTo("/api/orders");
        ASSERT_EQ(orders.size(), c.expectedOrdersRequests);
        // The first request went out before any re-login, so it bears the old token in each row.
        EXPECT_EQ(orders.first().header("Authorization"), "Bearer stale");
        if (orders.size() == 2) {
            EXPECT_EQ(orders[1].header("Authorization"), "Bearer fresh");
        }
    }
}

// Reduces the log to one short word group per stage and compares the whole sequence, so a missing,
// doubled or misplaced stage fails the test.
TEST_F(NetworkFixture, ReloginLogShowsErrorThenSignInThenResentRequest)
{
    server.replySequence("GET", "/api/orders", {jsonReply(401, kInvalidToken), jsonReply(200, "{}")});
    server.reply("POST", "/api/auth/login", jsonReply(200, R"({"token":"fresh"})"));
    SessionHooks::setRelogin([this]() -> QCoro::Task<std::optional<QString>> {
        Json credentials = Json::object();
        credentials["password"] = "x";
        const HttpResponse answer =
            co_await client->send("POST", HttpClient::kSignInPath, std::move(credentials));
        storedToken = QString::fromStdString(std::string(answer.json->root().member("token")->string()));
        co_return storedToken;
    });
    ASSERT_TRUE(runTask(client->send("GET", "/api/orders")).value.has_value());

    // The stage lines in order, each cut down to what tells it apart.
    QStringList stages;
    for (const QString &line : log) {
        // Splitting on single blanks fixes the positions: in a request line word 3 is the method
        // and word 5 the path. In a response line "(12 ms):" takes words 3 and 4, so the status is
        // word 6. Several blanks precede the address and yield empty words, hence `last()` for it.
        const QStringList words = line.split(u' ');
        if (line.startsWith(QStringLiteral("🚀 API Request: ")))
            stages << QStringLiteral("request ") + words.value(3) + u' ' + words.value(5);
        else if (line.startsWith(QStringLiteral("❌ API Error (")))
            stages << QStringLiteral("error ") + QUrl(words.last()).path();
        else if (line.startsWith(QStringLiteral("🛑 Status Code: ")))
            stages << QStringLiteral("status ") + words.last();
        else if (line.startsWith(QStringLiteral("✅ API Response (")))
            stages << QStringLiteral("response ") + words.value(6) + u' ' + QUrl(words.last()).path();
    }
    // The first 401 is logged in full before the sign-in starts, and the sign-in is logged to its
    // end before the request goes out again. The outer request thus shows two request lines but
    // one error.
    EXPECT_EQ(stages, QStringList({"request GET /api/orders", "error /api/orders", "status 401",
                                   "request POST /api/auth/login", "response 200 /api/auth/login",
                                   "request GET /api/orders", "response 200 /api/orders"}));
}

// A body already sent cannot simply be read again, so the form must be built anew for the second
// request. The parts of both captured requests are compared one by one.
TEST_F(NetworkFixture, ResentMultipartUploadCarriesTheSameParts)
{
    server.replySequence("POST", "/api/menu/create", {jsonReply(401, kInvalidToken), jsonReply(200, "{}")});
    // This hook sends nothing; it only swaps the token, which keeps the test to the upload itself.
    SessionHooks::setRelogin([this]() -> QCoro::Task<std::optional<QString>> {
        storedToken = QStringLiteral("fresh");
        co_return storedToken;
    });
    ASSERT_TRUE(runTask(client->send("POST", "/api/menu/create", sampleForm())).value.has_value());
    const auto sent = server.requestsTo("/api/menu/create");
    ASSERT_EQ(sent.size(), 2);
    ASSERT_EQ(sent[1].parts.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sent[1].parts[i].name, sent[0].parts[i].name);
        EXPECT_EQ(sent[1].parts[i].body, sent[0].parts[i].body);
    }
    EXPECT_EQ(sent[1].header("Authorization"), "Bearer fresh");
}

// ---- transport failures ----------------------------------------------------------------------------

TEST_F(NetworkFixture, ServerThatNeverAnswersGivesReceiveTimeout)
{
    server.setNeverAnswer(true);
    // The connect limit is far longer than the receive limit, so a failure after 200 ms can only
    // come from waiting for the answer.
    auto quick =
        makeClient(server.baseUrl(), {.baseUrl = {}, .connectTimeout = 3000ms, .receiveTimeout = 200ms});
    const auto result = runTask(quick->send("GET", "/api/orders"));
    const auto *failure = result.errorAs<HttpException>();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->kind(), HttpFailureKind::receiveTimeout);
    EXPECT_FALSE(failure->response().has_value());
    // The request did arrive, and just once: the time-out came after sending and led to no second
    // try.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(NetworkFixture, AnswerSlowerThanConnectLimitButWithinReceiveLimitArrives)
{
    // The connect limit stops counting once the request is out.
    ScriptedReply slow = jsonReply(200, R"({"ok":true})");
    // 400 ms lies between the two limits of 150 and 3000 ms. Were the connect limit still counting
    // during the wait, it would end the request before the answer came.
    slow.delayMs = 400;
    server.reply("GET", "/api/orders", slow);
    auto quick =
        makeClient(server.baseUrl(), {.baseUrl = {}, .connectTimeout = 150ms, .receiveTimeout = 3000ms});
    const auto result = runTask(quick->send("GET", "/api/orders"));
    ASSERT_TRUE(result.value.has_value());
    EXPECT_EQ(result.value->statusCode, 200);
}

TEST_F(NetworkFixture, UnreachableHostGivesConnectTimeout)
{
    // Here the connect limit is the short one, so the failure kind tells which of the two ran out.
    // The address is never contacted, since the manager set below opens no connection.
    auto quick = makeClient(QStringLiteral("http://127.0.0.1:9"),
                            {.baseUrl = {}, .connectTimeout = 200ms, .receiveTimeout = 3000ms});
    quick->setExchange(new QtHttpExchange(nullptr, new UnreachableHostManager));
    const auto result = runTask(quick->send("GET", "/api/orders"));
    const auto *failure = result.errorAs<HttpException>();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->kind(), HttpFailureKind::connectionTimeout);
    // With no answer there is no status, and the log line says so with the word null.
    EXPECT_TRUE(log.contains(QStringLiteral("🛑 Status Code: null")));
}

TEST_F(NetworkFixture, RefusedConnectionGivesConnectionError)
{
    // Nobody listens on this port, so the connection is refused outright and must be reported as a
    // connection error, not as a time-out.
    auto refused = makeClient(QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::closedPort()));
    const auto result = runTask(refused->send("GET", "/api/orders"));
    const auto *failure = result.errorAs<HttpException>();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->kind(), HttpFailureKind::connectionError);
    EXPECT_FALSE(failure->response().has_value());
    EXPECT_TRUE(log.contains(QStringLiteral("🛑 Status Code: null")));
}

// Destroys first the network manager and then the whole client under a pending request. In both
// cases the suspended caller must be resumed with a cancel failure and not be left waiting.
TEST_F(NetworkFixture, ACallerWhoseReplyDiesWithItsManagerResumesWithAnError)
{
    server.setNeverAnswer(true);
    for (const bool wholeClient : {false, true}) {
        SCOPED_TRACE(wholeClient ? "client deleted" : "manager deleted");
        auto doomed = makeClient(server.baseUrl());
        // Fires while `runTask` below is waiting, when the request is under way and the server
        // stays silent. The lambda refers to the local client, which is still in scope then.
        QTimer::singleShot(100, [&] {
            if (wholeClient)
                doomed.reset();
            else
                delete doomed->findChild<QNetworkAccessManager *>();
        });
        // The second argument bounds the wait, so a caller that is never resumed shows up as an
        // unfinished result.
        const auto result = runTask(doomed->send("GET", "/api/orders"), 5000);
        ASSERT_TRUE(result.finished) << "the caller never resumed";
        const auto *failure = result.errorAs<HttpException>();
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->kind(), HttpFailureKind::cancel);
        EXPECT_EQ(failure->message(), QStringLiteral("client closed"));
    }
}

TEST_F(NetworkFixture, PlainRequestWhoseClientIsDeletedResumesWithAnError)
{
    server.setNeverAnswer(true);
    // A raw pointer, because the timer is what deletes the client while its `get` is pending;
    // deleting it here as well would free it twice.
    auto *plain = new PlainHttpClient;
    QTimer::singleShot(100, [plain] { delete plain; });
    const auto result = runTask(plain->get(QUrl(server.baseUrl() + "/api/system/status")), 5000);
    ASSERT_TRUE(result.finished) << "the caller never resumed";
    const auto *failure = result.errorAs<PlainHttpError>();
    ASSERT_NE(failure, nullptr);
    // Zero stands for a failure without any HTTP status.
    EXPECT_EQ(failure->status(), 0);
}

// ---- what an answer may do: lead elsewhere, last, grow -----------------------------------------------

// A redirect within the backend's origin is followed; one to another host and port (a captive portal, a moved
// server) never reaches that host, so the bearer token stays home, and the request fails as one to try again.
TEST_F(NetworkFixture, RedirectsAreFollowedOnlyWithinTheOrigin)
{
    // Both servers run on the loopback host, so what sets their origins apart is the port.
    LoopbackServer elsewhere;
    // Answers any path with success, so a redirect followed by mistake would be captured here and
    // would not pass for a refused one.
    elsewhere.setFallback(jsonReply(200, R"({"where":"elsewhere"})"));
    server.reply("GET", "/api/moved", jsonReply(200, R"({"where":"moved"})"));
    storedToken = QStringLiteral("tok-SECRET");
    struct Case {
        int status;
        QByteArray method;
        bool sameOrigin;
    };
    QList<Case> cases;
    // Five statuses, each to the same and to another origin, give ten GET cases; the two POST
    // cases below make twelve.
    for (const int status : {301, 302, 303, 307, 308}) {
        cases.append({status, "GET", true});
        cases.append({status, "GET", false});
    }
    // A 307 keeps the method and body, while a 302 after a POST is commonly followed as a GET.
    // Both must stop before the other origin.
    cases.append({307, "POST", false});
    cases.append({302, "POST", false});
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 to %3")
                         .arg(QString::fromLatin1(c.method))
                         .arg(c.status)
                         .arg(c.sameOrigin ? "the same origin" : "another host")
                         .toStdString());
        server.clearRequests();
        elsewhere.clearRequests();
        const QString target = (c.sameOrigin ? server.baseUrl() : elsewhere.baseUrl()) + "/api/moved";
        // The address is absolute in both cases, so only its origin decides whether it is
        // followed.
        server.reply(c.method, "/api/orders", ScriptedReply{c.status, {}, {{"Location", target.toUtf8()}}});
        HttpBody body;
        if (c.method == "POST")
            body = Json{{"items", 1}};

        const auto result = runTask(client->send(c.method, "/api/orders", body), 10000);
        ASSERT_TRUE(result.finished);
        EXPECT_TRUE(elsewhere.requests().isEmpty());
        if (c.sameOrigin) {
            ASSERT_TRUE(result.value.has_value());
            EXPECT_EQ(result.value->text(), R"({"where":"moved"})");
            ASSERT_EQ(server.requestsTo("/api/moved").size(), 1);
            // Within the origin the token must travel along, or the redirected request would
            // arrive without a sign-in.
            EXPECT_EQ(server.requestsTo("/api/moved").first().header("Authorization"), "Bearer tok-SECRET");
            continue;
        }
        const auto *failure = result.errorAs<HttpException>();
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->kind(), HttpFailureKind::connectionError);
        EXPECT_FALSE(failure->response().has_value());
        // Callers sort failures with these helpers, so a refused redirect has to count as a lost
        // connection and as worth another try.
        EXPECT_TRUE(isConnectionLoss(result.error));
        EXPECT_TRUE(isRetryLaterFailure(result.error));
    }
}

// The receive time-out starts again with every byte; the deadline does not. An upload has the longer one.
TEST_F(NetworkFixture, AnAnswerThatTricklesEndsAtTheDeadline)
{
    // Blanks before a JSON value are allowed, so the 62 bytes still parse as an empty object once
    // all have arrived.
    ScriptedReply trickle = jsonReply(200, QByteArray(60, ' ') + "{}");
    trickle.trickleMs = 50; // the whole answer takes three seconds
    server.reply("GET", "/api/orders", trickle);
    server.reply("POST", "/api/menu/create", trickle);
    // With a byte every 50 ms the receive limit of 500 ms never runs out. The answer needs about
    // 3.1 seconds, which is past the deadline of one second but well within the ten seconds for an
    // upload.
    auto limited = makeClient(server.baseUrl(), {.baseUrl = {},
                                                 .connectTimeout = 3000ms,
                                                 .receiveTimeout = 500ms,
                                                 .deadline = 1000ms,
                                                 .uploadDeadline = 10000ms});

    const auto read = runTask(limited->send("GET", "/api/orders"), 10000);
    ASSERT_TRUE(read.finished);
    const auto *failure = read.errorAs<HttpException>();
    ASSERT_NE(failure, nullptr);
    // The deadline has no kind of its own; it is reported like a receive time-out.
    EXPECT_EQ(failure->kind(), HttpFailureKind::receiveTimeout);
    EXPECT_TRUE(isRetryLaterFailure(read.error));

    // The same slow answer arrives in full here: the multipart body is what selects the longer
    // deadline.
    const auto upload = runTask(limited->send("POST", "/api/menu/create", sampleForm()), 10000);
    ASSERT_TRUE(upload.value.has_value());
    EXPECT_EQ(upload.value->statusCode, 200);
}

// An answer longer than the cap is refused as it arrives, whether its length is announced or not: a 2xx is an
// answer the program cannot read (tried again), another status stays that status.
TEST_F(NetworkFixture, AnAnswerLongerThanTheCapIsRefused)
{
    constexpr qint64 cap = 64 * 1024;
    // One MiB against a cap of 64 KiB, sixteen times too long, so the limit is passed well before
    // the end of the body.
    const QByteArray huge(1024 * 1024, ' ');
    auto capped = makeClient(server.baseUrl(), {.baseUrl = {}, .maxAnswerBytes = cap});
    struct Case {
        const char *name;
        int status;
        QByteArray body;
        // When set, the answer announces no length, so the client can notice the excess only by
        // counting bytes as they come.
        bool unsized;
        std::optional<int> failedStatus; // none: the answer arrives
    };
    const QList<Case> cases = {
        {"announced length over the cap", 200, huge, false, 200},
        {"no length, bytes over the cap", 200, huge, true, 200},
        {"an error status over the cap", 500, huge, false, 500},
        {"within the cap", 200, R"({"orders":[]})", true, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedReply reply = jsonReply(c.status, c.body);
        reply.unsized = c.unsized;
        server.reply("GET", "/api/orders", reply);
        const auto result = runTask(capped->send("GET", "/api/orders"), 10000);
        ASSERT_TRUE(result.finished);
        if (!c.failedStatus) {
            ASSERT_TRUE(result.value.has_value());
            EXPECT_EQ(result.value->body, c.body);
            continue;
        }
        const auto *failure = result.errorAs<HttpException>();
        ASSERT_NE(failure, nullptr);
        // The status survives the refusal: the caller sees 200 or 500 even though the body was
        // dropped.
        EXPECT_EQ(failure->statusCode(), c.failedStatus);
        EXPECT_TRUE(failure->response()->body.isEmpty());
        // True for the two rows with 200 and false for the one with 500, where the status itself
        // already explains the failure.
        EXPECT_EQ(failure->isUnreadableAnswer(), *c.failedStatus == 200);
        EXPECT_TRUE(isRetryLaterFailure(result.error));
    }
}

// JSON nested past the parser's bound is not read: a 2xx carrying it is an answer the program cannot read,
// a failure to try again, and the developer log shows it as text.
TEST_F(NetworkFixture, AnswerNestedPastTheBoundIsNoJsonAndIsLoggedAsText)
{
    // The brackets match, so the text is well-formed JSON and fails on its depth of 100000 alone.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    server.reply("GET", "/api/orders", jsonReply(200, deep));
    server.reply("GET", "/api/broken", jsonReply(500, deep));

    const auto answer = runTask(client->send("GET", "/api/orders"));
    const auto *unreadable = answer.errorAs<HttpException>();
    ASSERT_NE(unreadable, nullptr);
    // Differs from the plain text answer with 200 tested above, which succeeds without JSON.
    EXPECT_TRUE(unreadable->isUnreadableAnswer());
    ASSERT_TRUE(unreadable->response().has_value());
    EXPECT_FALSE(unreadable->response()->json.has_value());
    // The body is logged as it came, all 200000 characters, since there is no parsed form to
    // print.
    EXPECT_TRUE(log.contains(QStringLiteral("📥 Data: ") + QString::fromLatin1(deep)));

    const auto failed = runTask(client->send("GET", "/api/broken"));
    const auto *failure = failed.errorAs<HttpException>();
    ASSERT_NE(failure, nullptr);
    // A 500 is a failure whatever its body holds; its unreadable body just leaves the JSON empty.
    EXPECT_FALSE(failure->response()->json.has_value());
}

// ---- the developer log ------------------------------------------------------------------------------

TEST_F(NetworkFixture, SignInLogShowsNeitherPasswordNorToken)
{
    // The sent password, the returned token and the returned password all contain the same marker
    // word, so one search of the log covers all three.
    server.reply(
        "POST", "/api/auth/login",
        jsonReply(200, R"({"token":"tok-SECRET-123","user":{"username":"owner","password":"hash-SECRET"}})"));
    server.reply("GET", "/api/auth/me", jsonReply(200, R"({"user":{"username":"owner"}})"));
    const auto signIn = runTask(client->send("POST", HttpClient::kSignInPath,
                                             Json{{"username", "owner"}, {"password", "pw-SECRET-hunter2"}}));
    ASSERT_TRUE(signIn.value.has_value());
    // Stored so that the next request bears it in its header, which must not reach the log either.
    storedToken = QStringLiteral("tok-SECRET-123");
    ASSERT_TRUE(runTask(client->send("GET", "/api/auth/me")).value.has_value());

    const QString text = logText();
    EXPECT_FALSE(text.contains(QStringLiteral("SECRET"))) << text.toStdString();
    EXPECT_TRUE(log.contains(QString(68, u'=')));
    EXPECT_TRUE(log.contains("🚀 API Request: POST " + server.baseUrl() + " /api/auth/login"));
    // The data lines must still be there: leaving them out altogether would also hide the marker,
    // but would fail here.
    EXPECT_TRUE(text.contains(QStringLiteral("📦 Data: {\"username\":\"owner\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("📥 Data: {\"token\":")));
    // The duration differs from run to run, so the search starts right after it.
    EXPECT_TRUE(text.contains(QStringLiteral(" ms): POST 200   ") + server.baseUrl() + "/api/auth/login"));
}
