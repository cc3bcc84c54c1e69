#pragma once
// The raw REST client: one base URL, connect and receive time-outs, and three stages that every request
// passes. The request stage sets the JSON content type (multipart keeps its own), the bearer token read
// afresh from the key-value store, the start time, and logs the request; the response stage logs the
// answer; the error stage logs the failure and, when the backend reports "Token is not valid", signs in
// again once and sends the very same request again.
//
//   HttpResponse r = co_await client.send({.method = "GET", .path = "/api/orders", .query = {{"page",
//   "1"}}});
//
// Every status outside 200 to 299, time-out, refused connection or cancellation fails with HttpException, and
// so does a 2xx answer that cannot be the endpoint's (an HTML page, JSON that does not parse, an answer
// longer than the cap): see HttpException::unreadableAnswer. An exchange that outlasts its deadline fails as
// a time-out. A redirect is followed only within the origin it was sent to; one to another host, which would
// carry the bearer token there, fails as a connection error (modules/network/same_origin_network.h).
// TLS errors are never ignored. A write that is not idempotent (POST, PATCH) goes out at most once: when
// its connection drops, it fails as a connection error and is never sent again behind the caller's back
// (modules/network/single_send.h); whether it took effect is for the caller to find out.

#include "services/network/backend_clock.h"
#include "services/network/http_exception.h"
#include "services/network/http_request.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <optional>
#include <qcorotask.h>

class HttpExchange;

class HttpClient : public QObject
{
    Q_OBJECT
public:
    struct Options {
        QString baseUrl;
        std::chrono::milliseconds connectTimeout{10'000};
        std::chrono::milliseconds receiveTimeout{10'000};
        // The longest one exchange may take, however steadily its answer trickles in; a multipart upload,
        // whose pictures may take minutes on a slow line, gets the longer one.
        std::chrono::milliseconds deadline{60'000};
        std::chrono::milliseconds uploadDeadline{300'000};
        // An answer longer than this is refused while it arrives: the complete menu of 2,000 dishes or a
        // thousand orders take a few megabytes.
        qint64 maxAnswerBytes = 16 * 1024 * 1024;
    };
    // Reads the stored access token; none or empty sends no Authorization header.
    using TokenReader = std::function<std::optional<QString>()>;

    explicit HttpClient(Options options, QObject *parent = nullptr);
    ~HttpClient() override;

    const Options &options() const { return _options; }
    const QString &baseUrl() const { return _options.baseUrl; }

    void setTokenReader(TokenReader reader);
    // The token the next request carries: none when it carries none.
    std::optional<QString> token() const;
    // Replaces the network half (the client takes ownership), e.g. one whose connections never come up.
    void setExchange(HttpExchange *exchange);

    // Sends through all three stages; yields the answer of a 2xx status, otherwise throws HttpException.
    QCoro::Task<HttpResponse> send(HttpRequest request);
    QCoro::Task<HttpResponse> send(QByteArray method, QString path, HttpBody body = {},
                                   QueryItems query = {});
    // The backend's clock as its last dated answer (of any status) told it.
    const BackendClock &backendClock() const { return _backendClock; }

    // The sign-in request, which never starts a re-login of its own.
    static constexpr const char *kSignInPath = "/api/auth/login";

Q_SIGNALS:
    // After every exchange: whether the backend itself answered (any status but a gateway's 502 or 504, and
    // not a page that is no answer of the API) or could not be reached. A cancelled request tells nothing.
    void exchanged(bool backendReached);
    // After every exchange that the backend answered with a 2xx status.
    void succeeded();

private:
    void requestStage(HttpRequest &request) const;
    QCoro::Task<HttpResponse> transport(const HttpRequest &request);
    bool mayRelogin(const HttpException &failure) const;

    Options _options;
    BackendClock _backendClock;
    TokenReader _readToken;
    // Made by the first request, so that a client made while the program starts loads no network library.
    QPointer<HttpExchange> _exchange;
    bool _exchangeMade = false;
};
