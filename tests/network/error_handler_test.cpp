// The error handler: the message of every kind of failure, the sign-out on 401, the maintenance notice, the
// loading dialog, and which texts pass the translation lookup.

#include "app_services/system_status_controller.h"
#include "core/models/json_read.h"
#include "core/models/response_model/auth/login_response.h"
#include "gui/helpers/helpers.h"
#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/network/app_errors.h"
#include "services/network/error_handler.h"
#include "support/network_fixture.h"
#include "support/recording_user_feedback.h"
#include "support/task_runner.h"

#include <QLabel>
#include <QWidget>

namespace
{

// Both texts are compared with what the user sees under the en_US locale that SetUp selects. The
// first is the answer when a response holds no usable message, the second replaces any server text
// that mentions E11000 or a duplicate key error.
const QString kUnexpected = QStringLiteral("Received an unexpected response from the server.");
const QString kDuplicate = QStringLiteral("A staff member or record with this mobile number already exists.");

// Builds a failure that does carry a response. The parsed JSON is filled in only for a non-empty
// body sent as application/json, so a JSON body sent under another content type reaches the
// handler as raw bytes and the handler has to decode it itself.
HttpException answered(int status, const QByteArray &body, const QByteArray &contentType = "application/json")
{
    HttpResponse response;
    response.statusCode = status;
    response.body = body;
    response.headers = {{"Content-Type", contentType}};
    if (contentType == "application/json" && !body.isEmpty())
        response.json = JsonDocument::parse(body.toStdString());
    const QUrl url(QStringLiteral("http://127.0.0.1:1/api/x"));
    response.url = url;
    return HttpException(HttpFailureKind::badResponse, HttpRequest{}, url, response);
}

// Builds a failure with no response attached, so the handler has only the kind to go by. That
// holds for badResponse too, which then has no body to read a message from.
HttpException unanswered(HttpFailureKind kind)
{
    return HttpException(kind, HttpRequest{}, QUrl(QStringLiteral("http://127.0.0.1:1/api/x")));
}

} // namespace

// Runs the handler against the real Navigator, Translator and status controller, so the tests
// check what a user would see. Only the sign-out is replaced, by a counter.
class ErrorHandlerTest : public NetworkFixture
{
protected:
    // The base fixture is set up first, then the translation table and locale, because the
    // expected English texts depend on them.
    void SetUp() override
    {
        NetworkFixture::SetUp();
        Translator::instance().setTable(AppTranslations::keys());
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        // The controller is registered through Get so that the handler and the test look at the
        // same maintenance state.
        status = Get::put(new SystemStatusController, true);
        SessionHooks::setSignOut([this] { ++signOuts; });
    }
    // The Translator is one shared instance, and one test switches it to hi_IN. The table and
    // locale are put back here so later tests do not start in Hindi. The base fixture is torn down
    // last, the reverse of SetUp.
    void TearDown() override
    {
        Translator::instance().setTable({});
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        NetworkFixture::TearDown();
    }

    // Wraps the error the way a catch site would hand it over. The copy is made with the static
    // type E, so pass the concrete error: through a base class reference the derived part would be
    // cut off and the handler would see another kind.
    template <class E> void handle(const E &error)
    {
        ErrorHandler::handleError(std::make_exception_ptr(error));
    }

    // Returns an empty string when no snackbar is open, so comparing it with a non-empty message
    // also proves that a snackbar was opened.
    QString shown() const
    {
        return Navigator::instance().isSnackbarOpen() ? Navigator::instance().snackbarText() : QString();
    }

    SystemStatusController *status = nullptr;
    int signOuts = 0;
};

// One server answer and the snackbar text it must lead to. The content type matters because it
// decides whether the JSON arrives already parsed.
struct AnswerCase {
    const char *name;
    int status;
    QByteArray body;
    QByteArray contentType;
    QString message;
};

// Fixes the order in which a body is searched: message, then the errors list, then error. A null
// message counts as absent and the search goes on, while an empty message ends it:
// {"message":"","error":"Not here"} gives the unexpected-response text, not "Not here".
TEST_F(ErrorHandlerTest, AnswerMessageRules)
{
    const QList<AnswerCase> cases = {
        {"message wins", 400, R"({"message":"Table exists","errors":[{"message":"x"}],"error":"y"})",
         "application/json", "Table exists"},
        {"E11000 in capitals", 409, R"({"message":"E11000 duplicate key on mobile_1"})", "application/json",
         kDuplicate},
        {"duplicate key error in mixed case", 409, R"({"message":"Write failed: DupliCate Key Error index"})",
         "application/json", kDuplicate},
        {"duplicate key inside errors", 409, R"({"errors":[{"message":"e11000 dup"}]})", "application/json",
         kDuplicate},
        {"errors list joined by lines", 400,
         R"({"errors":[{"message":"Name is required"},{"message":"Price is required"}]})", "application/json",
         "Name is required\nPrice is required"},
        {"null message falls to errors", 400, R"({"message":null,"errors":[{"message":"only"}]})",
         "application/json", "only"},
        {"error object with message", 400, R"({"error":{"message":"Invalid table"}})", "application/json",
         "Invalid table"},
        {"error as text", 400, R"({"error":"Bad input"})", "application/json", "Bad input"},
        {"error null", 400, R"({"error":null})", "application/json", kUnexpected},
        {"empty message stops the search", 404, R"({"message":"","error":"Not here"})", "application/json",
         kUnexpected},
        {"empty errors list", 400, R"({"errors":[]})", "application/json", kUnexpected},
        {"no usable key", 400, R"({"status":false})", "application/json", kUnexpected},
        {"JSON list body", 400, R"([{"message":"x"}])", "application/json", kUnexpected},
        {"plain text body", 502, "Bad Gateway", "text/plain", kUnexpected},
        {"JSON sent as text is decoded", 400, R"({"message":"From text"})", "text/html", "From text"},
        {"empty body", 500, "", "application/json", kUnexpected},
        {"server text stays plain", 400, R"({"message":"<b>Closed</b> today"})", "application/json",
         "<b>Closed</b> today"},
    };
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case that opened no snackbar could pass on the text left by the case
        // before it.
        Navigator::instance().closeSnackbar();
        handle(answered(c.status, c.body, c.contentType));
        EXPECT_EQ(shown(), c.message);
        // The table includes 500 and 502 on purpose: a server error alone must not switch the
        // application into maintenance.
        EXPECT_FALSE(status->isMaintenance());
    }
    // The last case leaves its snackbar open, with a text that contains <b> tags. QLabel guesses
    // the format by default and would render such text as rich text, so the label must be set to
    // plain text for server markup to appear literally.
    const auto *label = Navigator::instance().root()->findChild<QLabel *>(QStringLiteral("snackbarMessage"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(signOuts, 0);
}

// Goes through the failure kinds with no response attached. The three timeouts share one text, and
// badCertificate shares the general text with unknown.
TEST_F(ErrorHandlerTest, FailuresWithoutAnswerShowTheirKindsText)
{
    const QList<std::pair<HttpFailureKind, QString>> cases = {
        {HttpFailureKind::connectionTimeout, "Request timed out. Please try again."},
        {HttpFailureKind::sendTimeout, "Request timed out. Please try again."},
        {HttpFailureKind::receiveTimeout, "Request timed out. Please try again."},
        {HttpFailureKind::badResponse, kUnexpected},
        {HttpFailureKind::cancel, "Request was cancelled."},
        {HttpFailureKind::connectionError, "Connection error. Please check your internet and try again."},
        {HttpFailureKind::badCertificate, "Something went wrong. Please try again."},
        {HttpFailureKind::unknown, "Something went wrong. Please try again."},
    };
    for (const auto &[kind, message] : cases) {
        SCOPED_TRACE(httpFailureKindName(kind).toStdString());
        handle(unanswered(kind));
        EXPECT_EQ(shown(), message);
    }
}

// The other tests build their exceptions by hand. Here real requests fail, which checks that the
// client reports the kinds the handler expects.
TEST_F(ErrorHandlerTest, RealTransportFailuresReachTheirMessages)
{
    // Nothing listens on this port, so the connection is refused and the failure must come out as
    // a connection error.
    auto refused = makeClient(QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::closedPort()));
    ErrorHandler::handleError(runTask(refused->send("GET", "/api/orders")).error);
    EXPECT_EQ(shown(), "Connection error. Please check your internet and try again.");

    // The server takes the request but stays silent. The receive limit of 200 ms runs out long
    // before the 3000 ms allowed for connecting, so the timeout shown comes from waiting for the
    // answer, and the test stays short.
    server.setNeverAnswer(true);
    auto quick = makeClient(server.baseUrl(), {.baseUrl = {},
                                               .connectTimeout = std::chrono::milliseconds(3000),
                                               .receiveTimeout = std::chrono::milliseconds(200)});
    ErrorHandler::handleError(runTask(quick->send("GET", "/api/orders")).error);
    EXPECT_EQ(shown(), "Request timed out. Please try again.");
}

// Holds an exception_ptr rather than a typed error, so one table can mix unrelated types, even a
// plain int.
struct ThrownCase {
    const char *name;
    std::exception_ptr error;
    QString message;
};

// Covers errors that do not come from HTTP. Two of them are caught from the real JSON readers, so
// the test follows the types those readers actually throw.
TEST_F(ErrorHandlerTest, OtherThrownValuesByKind)
{
    std::exception_ptr recordFailure;
    try {
        int count = 0;
        // The value 2.0 is a floating-point number in JSON terms, so the integer rule rejects it
        // even though it has no fraction. If nothing were thrown, recordFailure would stay null
        // and the ASSERT_TRUE in the loop would stop the test.
        json_rules::readKey(Json::parse(R"({"count":2.0})"), "count", json_rules::integer, count);
    } catch (...) {
        recordFailure = std::current_exception();
    }
    std::exception_ptr parseFailure;
    try {
        const Json parsed = Json::parse("{not json");
        // Reached only if the malformed text parses; printing the result then shows what was
        // accepted.
        ADD_FAILURE() << parsed.dump();
    } catch (...) {
        parseFailure = std::current_exception();
    }
    // Assertion and argument errors keep their own text behind a prefix, and a platform failure
    // shows its message or falls back to the general text. The last row throws an int, which no
    // handler for std::exception can catch, so it needs a catch-all.
    const QList<ThrownCase> cases = {
        {"socket failure", std::make_exception_ptr(SocketException("No route to host")),
         "No internet connection. Please check your network."},
        {"platform failure with message", std::make_exception_ptr(PlatformException("E1", "Printer offline")),
         "Printer offline"},
        {"platform failure without message", std::make_exception_ptr(PlatformException("E1")),
         "Something went wrong. Please try again."},
        {"missing plug-in", std::make_exception_ptr(MissingPluginException("share")),
         "A required plugin is missing."},
        {"record field of the wrong kind", recordFailure, "A type mismatch occurred."},
        {"date that does not parse", std::make_exception_ptr(JsonFormatError("not a date")),
         "Invalid data format encountered."},
        {"malformed JSON", parseFailure, "Invalid data format encountered."},
        {"assertion", std::make_exception_ptr(AssertionError("cart is empty")),
         "Assertion failed: cart is empty"},
        {"invalid argument", std::make_exception_ptr(std::invalid_argument("bad id")),
         "Invalid argument: bad id"},
        {"out of range", std::make_exception_ptr(std::out_of_range("index 5")), "Invalid argument: index 5"},
        {"bad variant access", std::make_exception_ptr(std::bad_variant_access()),
         "A type mismatch occurred."},
        {"anything else", std::make_exception_ptr(std::runtime_error("boom")),
         "An unknown error occurred. Please try again."},
        {"not an exception", std::make_exception_ptr(42), "An unknown error occurred. Please try again."},
    };
    for (const ThrownCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Rethrowing a null exception_ptr is undefined behaviour, so the test must stop here
        // instead of passing one to the handler.
        ASSERT_TRUE(c.error);
        ErrorHandler::handleError(c.error);
        EXPECT_EQ(shown(), c.message);
        EXPECT_FALSE(status->isMaintenance());
    }
    EXPECT_EQ(signOuts, 0);
}

// The sign-out depends on the status alone, and it comes in addition to the message, not in its
// place.
TEST_F(ErrorHandlerTest, Status401StartsSignOutAndStillShowsMessage)
{
    handle(answered(401, R"({"message":"Token is not valid"})"));
    EXPECT_EQ(signOuts, 1);
    EXPECT_EQ(shown(), "Token is not valid");

    // The key msg is not one the handler reads, so the text falls back, yet the sign-out still
    // runs and the count goes from 1 to 2.
    handle(answered(401, R"({"msg":"Token is not valid"})"));
    EXPECT_EQ(signOuts, 2);
    EXPECT_EQ(shown(), kUnexpected);

    // A 403 refuses one action but leaves the session alone, so the count stays at 2.
    handle(answered(403, R"({"message":"Forbidden"})"));
    EXPECT_EQ(signOuts, 2);

    // With an empty hook the handler must still get as far as the snackbar. The text left by the
    // 403 was "Forbidden", so the check below proves that a new message was shown.
    SessionHooks::setSignOut({}); // no sign-in controller registered
    handle(answered(401, R"({"message":"Token is not valid"})"));
    EXPECT_EQ(shown(), "Token is not valid");
}

// Two answers mean maintenance: status 503 whatever the flag says, or a body whose maintenance
// value is the boolean true. Either one opens the notice and leaves the snackbar closed.
TEST_F(ErrorHandlerTest, MaintenanceAnswersOpenTheNoticeInsteadOfASnackbar)
{
    handle(answered(503, R"({"message":"Back at 6 pm"})"));
    EXPECT_TRUE(status->isMaintenance());
    EXPECT_EQ(status->maintenanceMessage(), "Back at 6 pm");
    EXPECT_FALSE(Navigator::instance().isSnackbarOpen());

    // The state is switched off between steps, so the next check proves that the new answer turned
    // it on again.
    status->setIsMaintenance(false);
    handle(answered(500, R"({"maintenance":true})"));
    EXPECT_TRUE(status->isMaintenance());
    // The body carries no message, so the notice gets the same fallback text a snackbar would.
    EXPECT_EQ(status->maintenanceMessage(), kUnexpected);
    EXPECT_FALSE(Navigator::instance().isSnackbarOpen());

    status->setIsMaintenance(false);
    // Here maintenance is the string "true", not a boolean, so it does not count and the answer is
    // shown as an ordinary error.
    handle(answered(500, R"({"maintenance":"true","message":"Oops"})"));
    EXPECT_FALSE(status->isMaintenance());
    EXPECT_EQ(shown(), "Oops");

    // A failure without a response says nothing about the server's state, so it must not open the
    // notice.
    handle(unanswered(HttpFailureKind::connectionError));
    EXPECT_FALSE(status->isMaintenance());
}

// An error must end the waiting state without closing a dialog the user still has to answer. The
// loading dialog is opened last and lies on top, giving a count of 2 before the error and 1 after
// it.
TEST_F(ErrorHandlerTest, ClosesOnlyTheLoadingDialog)
{
    auto *confirmation = new QWidget;
    Navigator::instance().openDialog(confirmation);
    Helpers::showLoading();
    ASSERT_EQ(Navigator::instance().dialogCount(), 2);
    handle(unanswered(HttpFailureKind::connectionError));
    EXPECT_FALSE(Helpers::isLoadingShown());
    ASSERT_EQ(Navigator::instance().dialogCount(), 1);
    // The count alone could not tell which dialog was closed; this shows that the confirmation is
    // the one left.
    EXPECT_EQ(Navigator::instance().topDialog()->content(), confirmation);
}

TEST_F(ErrorHandlerTest, LogsTheErrorBetweenStarLines)
{
    handle(std::invalid_argument("bad id"));
    const QString stars(41, u'*');
    // The three entries are read by index below, so a wrong count has to stop the test first.
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], stars);
    EXPECT_EQ(log[1], "❌Error Handler bad id");
    EXPECT_EQ(log[2], stars);
}

// A read error normally quotes the value it got. For the token and mobile keys the value is masked
// as ***, while a harmless one such as role 7 stays readable. The log line must keep that masking.
TEST_F(ErrorHandlerTest, ReadErrorsShowNoSecretOrGuestValue)
{
    struct Case {
        const char *answer;
        const char *logged;
    };
    // Nested keys are reported with their path, as in user.mobile, and the masking applies there
    // as well. It also covers a token sent as a list, not just as a number.
    const Case cases[] = {
        {R"({"token":987654321})", "token: expected a text, got ***"},
        {R"({"token":["abc"]})", "token: expected a text, got ***"},
        {R"({"user":{"mobile":9876543210}})", "user.mobile: expected a text, got ***"},
        {R"({"user":{"role":7}})", "user.role: expected a text, got 7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        // The first two cases expect the same line, so without clearing the log the second could
        // pass on the entry of the first.
        log.clear();
        try {
            LoginResponse::fromJson(Json::parse(c.answer));
            // Reached only when the reader accepts a wrong type; without it such a case would fail
            // only through the missing log line.
            ADD_FAILURE() << "read without an error";
        } catch (const JsonReadError &error) {
            handle(error);
        }
        EXPECT_TRUE(log.contains(QStringLiteral("❌Error Handler ") + QString::fromUtf8(c.logged)))
            << logText().toStdString();
    }
}

TEST_F(ErrorHandlerTest, FixedTextsAreTranslatedServerTextsAreNot)
{
    // The application's own table: each kind's text is found under its key.
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    // Expected texts are taken from the application's table instead of being written out, so a
    // reworded translation does not break the test.
    const auto hindi = AppTranslations::keys().value(QStringLiteral("hi_IN"));

    // The last four rows stay as they are under hi_IN: the server's own message, the duplicate
    // notice and the two prefixed texts do not go through the lookup.
    const QList<std::pair<std::exception_ptr, QString>> cases = {
        {std::make_exception_ptr(unanswered(HttpFailureKind::receiveTimeout)), hindi["timeoutError"]},
        {std::make_exception_ptr(unanswered(HttpFailureKind::cancel)), hindi["requestCancelled"]},
        {std::make_exception_ptr(unanswered(HttpFailureKind::connectionError)), hindi["connectionError"]},
        {std::make_exception_ptr(unanswered(HttpFailureKind::unknown)), hindi["someThingWentWrong"]},
        {std::make_exception_ptr(answered(502, "oops", "text/plain")), hindi["badResponseError"]},
        {std::make_exception_ptr(JsonTypeError("x")), hindi["typeMismatchError"]},
        {std::make_exception_ptr(SocketException("down")), hindi["noInternetError"]},
        {std::make_exception_ptr(MissingPluginException("share")), hindi["pluginMissingError"]},
        {std::make_exception_ptr(JsonFormatError("x")), hindi["invalidFormatError"]},
        {std::make_exception_ptr(std::runtime_error("boom")), hindi["unknownError"]},
        {std::make_exception_ptr(answered(400, R"({"message":"Table exists"})")), "Table exists"},
        {std::make_exception_ptr(answered(409, R"({"message":"E11000"})")), kDuplicate},
        {std::make_exception_ptr(AssertionError("x")), "Assertion failed: x"},
        {std::make_exception_ptr(std::invalid_argument("y")), "Invalid argument: y"},
    };
    for (const auto &[error, message] : cases) {
        ErrorHandler::handleError(error);
        // A key missing from the table yields an empty string, and shown() is also empty when no
        // snackbar is open. The two would match, so the expected text is checked first.
        EXPECT_FALSE(message.isEmpty());
        EXPECT_EQ(shown(), message);
    }
}

// Swaps the on-screen feedback for a recorder and shows that the handler reaches the user only
// through that interface.
TEST_F(ErrorHandlerTest, TellsTheUserThroughTheInstalledFeedback)
{
    RecordingUserFeedback &told = RecordingUserFeedback::install();
    handle(answered(400, R"({"message":"Table exists"})"));
    handle(unanswered(HttpFailureKind::cancel));
    handle(answered(503, R"({"message":"Back at 6 pm"})"));

    EXPECT_EQ(told.messages, QStringList({"Table exists", "Request was cancelled."}));
    EXPECT_EQ(told.maintenance, QStringList{"Back at 6 pm"});
    // Hiding the loading state is requested once per error, the maintenance answer included, hence
    // 3 for three errors.
    EXPECT_EQ(told.busyHidden, 3);
    // With the recorder installed, neither the snackbar nor the status controller may change, even
    // though one of the answers was a 503.
    EXPECT_FALSE(Navigator::instance().isSnackbarOpen());
    EXPECT_FALSE(status->isMaintenance());
}
