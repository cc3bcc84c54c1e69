/*
 * Carries a request through one coroutine: headers are stamped, the network half is awaited, then
 * the outcome is logged, noted in the backend clock and signalled. An expired token leads from the
 * error stage to the hook in SessionHooks and, if that yields a token, back into send with a
 * marked copy of the request. The client may be deleted at a suspension or by a slot, so members
 * are touched after those points only while the guarding QPointer still holds.
 */
#include "services/network/http_client.h"

#include "core/utils/clock.h"
#include "core/utils/pool_task.h"
#include "services/network/http_exchange.h"
#include "services/network/http_log.h"
#include "services/network/session_hooks.h"

#include <utility>

namespace
{

const QByteArray kAuthorization = "Authorization";
const QByteArray kContentType = "Content-Type";

// The failure carries an answer of the backend itself, not of a gateway or proxy in front of it.
bool backendAnswered(const HttpException &failure)
{
    // 404 and 503 count as answered; 502, 504, a 200 with an HTML page, and a failure without any
    // answer do not.
    const std::optional<int> status = failure.statusCode();
    return status && *status != 502 && *status != 504 && !failure.isUnreadableAnswer();
}

} // namespace

HttpClient::HttpClient(Options options, QObject *parent) : QObject(parent), _options(std::move(options)) {}

HttpClient::~HttpClient() = default;

void HttpClient::setTokenReader(TokenReader reader)
{
    _readToken = std::move(reader);
}

std::optional<QString> HttpClient::token() const
{
    std::optional<QString> token = _readToken ? _readToken() : std::nullopt;
    return token && !token->isEmpty() ? token : std::nullopt;
}

void HttpClient::setExchange(HttpExchange *exchange)
{
    // The old exchange is deleted later, from the event loop, since this may run while it is still
    // on the call stack. The new one must not be null. Setting _exchangeMade keeps transport from
    // making the module's exchange over it.
    if (_exchange)
        _exchange->deleteLater();
    exchange->setParent(this);
    _exchange = exchange;
    _exchangeMade = true;
}

QCoro::Task<HttpResponse> HttpClient::send(QByteArray method, QString path, HttpBody body, QueryItems query)
{
    HttpRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = std::move(body);
    request.query = std::move(query);
    return send(std::move(request));
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request)
{
    QPointer<HttpClient> self(this);
    requestStage(request);

    // Kept outside the try because a catch handler cannot contain co_await, and the re-login below
    // has to wait.
    std::optional<HttpException> failure;
    try {
        HttpResponse response = co_await transport(request);
        if (self)
            _backendClock.noteAnswer(response.header("Date"), AppClock::now());
        // The await keeps the response in this frame until the pool task is done, so capturing it
        // by reference holds. The client may vanish meanwhile, hence the new check of self.
        if (request.readOffThread)
            co_await onPool([&response] { HttpLog::response(response); });
        else
            HttpLog::response(response);
        if (self) {
            Q_EMIT self->exchanged(true);
            if (self)
                Q_EMIT self->succeeded();
        }
        co_return response;
    } catch (const HttpException &error) {
        failure = error;
    }

    // Error stage.
    HttpLog::failure(*failure);
    if (self && failure->response())
        _backendClock.noteAnswer(failure->response()->header("Date"), AppClock::now());
    if (self && failure->kind() != HttpFailureKind::cancel)
        Q_EMIT self->exchanged(backendAnswered(*failure));
    if (!self || !mayRelogin(*failure)) // a client deleted meanwhile re-logs nothing
        throw *failure;
    // A copy: the hook may be replaced while the re-login runs.
    const SessionHooks::Relogin relogin = SessionHooks::relogin();
    std::optional<QString> token;
    try {
        token = co_await relogin();
    } catch (...) {
        token.reset();
    }
    // An empty token counts as none: no "Bearer " with nothing after it.
    if (!token || token->isEmpty() || !self)
        throw *failure;
    HttpRequest again = failure->request();
    // requestStage runs again for the copy and replaces this header when the token reader yields a
    // token; otherwise this one is sent.
    again.headers.insert(kAuthorization, "Bearer " + token->toUtf8());
    again.isResent = true;
    co_return co_await self->send(std::move(again));
}

void HttpClient::requestStage(HttpRequest &request) const
{
    if (!request.isMultipart())
        request.headers.insert(kContentType, "application/json");
    if (const std::optional<QString> token = this->token())
        request.headers.insert(kAuthorization, "Bearer " + token->toUtf8());
    request.extra.insert(QStringLiteral("startTime"), AppClock::now());
    HttpLog::request(request, _options.baseUrl);
}

QCoro::Task<HttpResponse> HttpClient::transport(const HttpRequest &request)
{
    // The exchange is made at most once. If it is gone afterwards, the QPointer is null and the
    // request fails as cancelled instead of loading a new one.
    if (!std::exchange(_exchangeMade, true))
        _exchange = createHttpExchange(this);
    if (!_exchange)
        throw HttpException(HttpFailureKind::cancel, request, request.url(_options.baseUrl), {},
                            QStringLiteral("client closed"));
    co_return co_await _exchange->exchange(request, _options);
}

bool HttpClient::mayRelogin(const HttpException &failure) const
{
    const auto &response = failure.response();
    if (!response || response->statusCode != 401 || !response->json)
        return false;
    const auto msg = response->json->root().member("msg");
    if (!msg || !msg->isString() || msg->string() != "Token is not valid")
        return false;
    // isResent stops a second 401 from looping. The path is compared without its query, so a
    // refused sign-in is recognised on any base URL.
    const HttpRequest &request = failure.request();
    if (request.isResent || request.url(_options.baseUrl).path().endsWith(QLatin1String(kSignInPath)))
        return false;
    return static_cast<bool>(SessionHooks::relogin());
}
